/*
 * Lays out the tournament records by position: an enumerator's value is its place in the list, and
 * Num, kept last, is the field count. Clubs appear as one run of seven fields, from the id to the
 * third emblem parameter, under different prefixes. Inserting a field shifts everything behind it,
 * Num included.
 */
#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

/// `Open` is 1 during registration and 2 while the tournament is under way.
enum class eKZPMSGTournamentInfo {
    // The MatchClub run starts at 4 and the WinnerClub run at 12, with Rank, 11, between them.
    Type, Open, Join, Round,
    MatchClubID, MatchClubName, MatchClubNation,
    MatchClubEmblem, MatchClubEmblemParam1, MatchClubEmblemParam2, MatchClubEmblemParam3,
    Rank,
    WinnerClubID, WinnerClubName, WinnerClubNation,
    WinnerClubEmblem, WinnerClubEmblemParam1, WinnerClubEmblemParam2, WinnerClubEmblemParam3, Num
};
using CTournamentInfo = Record<eKZPMSGTournamentInfo, "TournamentInfoList">;
using CTournamentInfoList = RecordList<CTournamentInfo>;

// Each Away field lies 8 after its Home twin, as the score closes the run of seven: HomeClubID is
// 1 and AwayClubID 9.
enum class eKZPMSGTournamentMatchResult {
    ID,
    HomeClubID, HomeClubName, HomeClubNation,
    HomeClubEmblem, HomeClubEmblemParam1, HomeClubEmblemParam2, HomeClubEmblemParam3, HomeScore,
    AwayClubID, AwayClubName, AwayClubNation,
    AwayClubEmblem, AwayClubEmblemParam1, AwayClubEmblemParam2, AwayClubEmblemParam3, AwayScore,
    Round, MatchTime, Num
};
using CTournamentMatchResult = Record<eKZPMSGTournamentMatchResult, "TournamentMatchResultList">;
using CTournamentMatchResultList = RecordList<CTournamentMatchResult>;

enum class eKZPMSGTournamentWinner {
    ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    WinCount, Num
};
using CTournamentWinner = Record<eKZPMSGTournamentWinner, "TournamentWinnerList">;
using CTournamentWinnerList = RecordList<CTournamentWinner>;

enum class eKZPMSGTournamentSeasonHistory { WinCount, Num };
using CTournamentSeasonHistory = Record<eKZPMSGTournamentSeasonHistory, "TournamentSeasonHistoryList">;
using CTournamentSeasonHistoryList = RecordList<CTournamentSeasonHistory>;

// There is no MatchClub run here, so Rank is 4 and not 11, and the indexes agree with
// eKZPMSGTournamentInfo only up to Round.
enum class eKZPMSGHomeTournamentInfo {
    Type, Open, Join, Round, Rank,
    WinnerClubID, WinnerClubName, WinnerClubNation,
    WinnerClubEmblem, WinnerClubEmblemParam1, WinnerClubEmblemParam2, WinnerClubEmblemParam3, Num
};
using CHomeTournamentInfo = Record<eKZPMSGHomeTournamentInfo, "HomeTournamentInfoList">;
using CHomeTournamentInfoList = RecordList<CHomeTournamentInfo>;

// clang-format on

} // namespace prxm2
