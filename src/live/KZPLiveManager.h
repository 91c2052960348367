#pragma once

#include <map>

#include "core/KZPDataManager.h"
#include "core/Singleton.h"
#include "live/players/KZPLivePlayer.h"
#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

class KZPLiveMinimap;
class KZPLiveScoreboard;

/// Owns the live match.
class KZPLiveManager : public Singleton<KZPLiveManager> {
public:
    /// While a match is played live. Nothing plays one yet, so it stays false.
    bool m_bIsEnable = false;

    /// Announces a match: builds both sides, hands them to the engine and tells the server. `players` is
    /// null for an arcade or national-team opponent. If the engine is missing or a side is unfit to play,
    /// tells the user instead, and gives false.
    bool BeginLiveMode(eKZPMatchType mode, std::shared_ptr<CClubInfo> club, const CPlayerList* players);

    /// Builds the two chosen sides and hands them to the engine. False, with no call, when one is unfit.
    static bool TransferTeamData();

    // Stand-in members until the owner's version lands.
    float m_fGameSpeed = 1;
    std::map<int, Ref<KZPLivePlayer>> m_mapPlayerAll;
    Ref<KZPLiveMinimap> mMinimap;
    Ref<KZPLiveScoreboard> mScoreboard;
    KZPLivePlayer* GetLivePlayer(int index) const {
        const auto found = m_mapPlayerAll.find(index);
        return found == m_mapPlayerAll.end() ? nullptr : found->second.Get();
    }
    void ChangeCamMode(eLiveCamMode mode) { KZPDataManager::inst().m_curCameraType = mode; }
    void SetMinimapEnable(bool enable);
    void EndLiveMode() { m_bIsEnable = false; }

private:
    static void MakeHomeTeam();
    static void MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players);
};

} // namespace prxm2
