#pragma once

#include "core/Singleton.h"
#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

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

private:
    static void MakeHomeTeam();
    static void MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players);
};

} // namespace prxm2
