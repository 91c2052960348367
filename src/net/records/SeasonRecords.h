/*
 * Maps the arrays of the world ranking and the Nimbra league to typed records: the state of the
 * season, its table, past seasons, the season just closed and the home summary. The two
 * competitions have parallel types, but their layouts differ, so a position from one must not be
 * used with the other.
 */
#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

/// `Year` and `Round` name a season, and `Daily` is the day of it.
enum class eKZPMSGWorldRankingInfo { Year, Round, Daily, Off, Join, Point, DailyMatchCount, Num };
using CWorldRankingInfo = Record<eKZPMSGWorldRankingInfo, "WorldRankingInfo">;

enum class eKZPMSGWorldRankingDaily { Daily, Point, Num };
using CWorldRankingDaily = Record<eKZPMSGWorldRankingDaily, "WorldRankingDailyList">;
using CWorldRankingDailyList = RecordList<CWorldRankingDaily>;

// The emblem fields are at 3 to 6 and `Rank` comes last, at 14.
enum class eKZPMSGWorldRankingRanker {
    ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    Win, Draw, Lose, Point, Goals, Conceded, PrevPoint, Rank, Num
};
using CWorldRankingRanker = Record<eKZPMSGWorldRankingRanker, "WorldRankingRankerList">;
using CWorldRankingRankerList = RecordList<CWorldRankingRanker>;

// Results start at 2 here, but at 4 in the league's history, where the league and group ids come
// first.
enum class eKZPMSGWorldRankingSeasonHistory { Year, Round, Win, Draw, Lose, Point, Rank, Num };
using CWorldRankingSeasonHistory = Record<eKZPMSGWorldRankingSeasonHistory, "WorldRankingSeasonHistoryList">;
using CWorldRankingSeasonHistoryList = RecordList<CWorldRankingSeasonHistory>;

enum class eKZPMSGWorldRankingNewSeason { SeasonYear, SeasonRound, SeasonPoint, SeasonRank, Num };
using CWorldRankingNewSeason = Record<eKZPMSGWorldRankingNewSeason, "WorldRankingNewSeason">;

// There is no `Daily` here, so `Off` is at 2 and not at 3 as in `eKZPMSGWorldRankingInfo`.
enum class eKZPMSGHomeWorldRankingInfo {
    Year, Round, Off, Join, Win, Draw, Lose, Point, PrevPoint, Rank, MatchCount, Num
};
using CHomeWorldRankingInfo = Record<eKZPMSGHomeWorldRankingInfo, "HomeWorldRankingInfo">;

enum class eKZPMSGNimbraLeagueInfo { Year, Round, Daily, Off, LeagueID, GroupID, DailyMatchCount, Num };
using CNimbraLeagueInfo = Record<eKZPMSGNimbraLeagueInfo, "NimbraLeagueInfo">;

// `Rank` leads, which moves the club fields one place on from the world ranking's: `ClubID` is 1
// and the emblem fields are 4 to 7.
enum class eKZPMSGNimbraLeagueClub {
    Rank, ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    Win, Draw, Lose, Goals, Conceded,
    MatchState, // the user's match against it: 0 none, 1 to be played, 2 won, 3 drawn, 4 lost
    Num
};
using CNimbraLeagueClub = Record<eKZPMSGNimbraLeagueClub, "NimbraLeagueClubList">;
using CNimbraLeagueClubList = RecordList<CNimbraLeagueClub>;

enum class eKZPMSGNimbraLeagueSeasonHistory { Year, Round, LeagueID, GroupID, Win, Draw, Lose, Rank, Num };
using CNimbraLeagueSeasonHistory = Record<eKZPMSGNimbraLeagueSeasonHistory, "NimbraLeagueSeasonHistoryList">;
using CNimbraLeagueSeasonHistoryList = RecordList<CNimbraLeagueSeasonHistory>;

// The two ids push `SeasonRank` to 4; in the world ranking's record it is 3.
enum class eKZPMSGNimbraLeagueNewSeason {
    SeasonYear, SeasonRound, SeasonLeagueID, SeasonGroupID, SeasonRank, Num
};
using CNimbraLeagueNewSeason = Record<eKZPMSGNimbraLeagueNewSeason, "NimbraLeagueNewSeason">;

// `Rank` comes before `PrevRank`, at 8 and 9, whereas position 8 of the world ranking's summary is
// `PrevPoint` and `Rank` is 9.
enum class eKZPMSGHomeNimbraLeagueInfo {
    Year, Round, Off, LeagueID, GroupID, Win, Draw, Lose, Rank, PrevRank, MatchCount, Num
};
using CHomeNimbraLeagueInfo = Record<eKZPMSGHomeNimbraLeagueInfo, "HomeNimbraLeagueInfo">;

// clang-format on

} // namespace prxm2
