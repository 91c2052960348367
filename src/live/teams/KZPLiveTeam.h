#pragma once

#include "club/KZPClubManager.h"
#include "live/marshalling/EngineRecords.h"
#include "net/records/CallEnums.h"

namespace prxm2 {

/// One side as the match engine takes it.
struct STRUCT_TEAM {
    KZP_CLUB kClub;
    KZP_TACTICS kTactics;
    std::array<KZP_PLAYER, kPlayersPerSide> krgPlayerList;
};

struct sLiveTeam {
    // What the side is built from
    Players listPlayer; ///< the 11 starters, then the bench
    std::shared_ptr<CClubInfo> cClubInfo = std::make_shared<CClubInfo>();

    // What `MakeTeam` builds
    std::array<GroupBonus, kPlayersPerSide> iStatAvg{}; ///< each player's shown value of each group
    STRUCT_TEAM kData;
};

/// The two sides of the current match. The home side is always the user's.
class KZPLiveTeam {
public:
    static KZPLiveTeam& inst() { return RunState<KZPLiveTeam>(); }

    eKZPMatchType m_eMatchType = eKZPMatchType::Friendly;
    bool m_isAMatchEvent = false;
    bool m_isArcadeEvent = false;

    sLiveTeam& GetTeamInfo(eTeam team) { return m_kTeam.at(Index(team)); }

    /// Builds both sides' engine records afresh. If either side is unfit to play (not 18 cards, a slot off
    /// the grid, tactics that are not 18 digits, a malformed number), logs why, changes neither, and gives
    /// false.
    [[nodiscard]] bool MakeTeam();

private:
    std::array<sLiveTeam, 2> m_kTeam;
};

} // namespace prxm2
