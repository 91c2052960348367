#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/Abilities.h"
#include "club/SquadEnums.h"
#include "core/Singleton.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

class KZPCtrlCard;

/// One squad preset. The store owns it, and lends it out by reference.
struct sDataSquadItem {
    std::vector<std::string> m_szName; ///< only the first is used
    std::vector<int> m_mTactics;       ///< attack, defence
    std::vector<int> m_mRole;          ///< the holder of each `eKZPRolePos`, 0 for none
    std::map<int, int> m_mPlayer;      ///< player id to slot, for every player of the club
};

/// The club's squad presets, of which the saved one is the squad that the server knows. The others live only
/// in "Squad{club id}.inl". `KZPGlobal::State()` counts them, and says which is saved and which is edited.
/// An operation without a preset number works on the edited one.
class KZPSquadPresets : public Singleton<KZPSquadPresets>, public EditedSquad {
public:
    static constexpr int m_squadMaxCnt = 9;

    std::map<int, std::shared_ptr<sDataSquadItem>> m_lisSquadList; ///< numbered 0 to count - 1
    bool bFirstLoad = true; ///< the count and the saved marker come from the file only at its first reading

    /// An empty record when there is no preset of that number.
    std::shared_ptr<sDataSquadItem> GetSquadAtList(int squad) const;

    int GetSquadFormation(int playerID) const override; ///< `Reserve` when the player is not in it
    void SetSquadFormation(int playerID, int fmt);
    int GetSquadTactics(int index) const; ///< 0 attack, 1 defence
    void SetSquadTactics(int index, int value);
    int GetSquadRolls(int index) const; ///< the holder's player id
    void SetSquadRolls(int index, int value);
    eKZPRolePos GetRollsPos(int playerID) const; ///< the lowest role that he holds
    std::string GetSquadName(int index) const;
    void SetSquadName(int index, std::string value);

    /// On the pitch or bench of any preset.
    bool IsSqaudPlayer(const CPlayer& player) const;

    /// Hands the captain, striker and playmaker over before two cards change places.
    void ChangeRolePos(const KZPCtrlCard& src, const KZPCtrlCard& dest);

    void InitSquad(); ///< every preset from the club's state
    bool ReadSquad(); ///< false when there was no file
    void SaveSquad(); ///< writes the file whole
    void AddSquad();  ///< a copy of the edited one, which becomes saved and edited
    void DeleteSquad(int index);
};

} // namespace prxm2
