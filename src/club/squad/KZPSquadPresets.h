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

    /// Every preset from the club's state: the saved one is the server's squad, and the others hold only the
    /// players at a training camp or in the reserve.
    void InitSquad();

    /// Builds the presets again for a new player list, and lays the file over them. The first reading of a
    /// run also takes the count and the saved preset from it, and edits that one. While the edited preset has
    /// unsaved changes it is kept, gaining new players in the reserve and losing those who left, and so are
    /// the names of all presets. False when there is no file, or one that does not read whole, which leaves
    /// the presets as `InitSquad` makes them.
    bool ReadSquad();

    void SaveSquad(); ///< writes the file whole, once there are presets

    /// A copy of the edited one, which becomes saved and edited. Nothing when there are nine.
    void AddSquad();

    /// The others are numbered again in their order, and the edited one, now saved as well, keeps its
    /// place among them. Nothing for the only preset, or one that does not exist.
    void DeleteSquad(int index);

    /// The server has taken preset `squad` as the club's squad: it becomes the saved one, in the file too.
    void OnSquadSaved(int squad);

    void OnDestroy() override;

private:
    sDataSquadItem* Edited() const;
    std::string FileName() const;
    void KeepEdits(sDataSquadItem kept);
};

} // namespace prxm2
