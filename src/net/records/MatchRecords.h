/*
 * Maps the arrays of matches, rewards, arcade progress and the A team to typed records, with
 * `CMatchReward` the one type here that is read as a single record and not as a list.
 */
#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

/// A match that the server has opened.
enum class eKZPMSGMatchResult {
    // Home and away are blocks of seven in the same order, so an away field is its home field plus
    // 7: `HomeScore` is 7 and `AwayScore` is 14.
    ID,
    HomeClubID, HomeClubName,
    HomeClubEmblem, HomeClubEmblemParam1, HomeClubEmblemParam2, HomeClubEmblemParam3, HomeScore,
    AwayClubID, AwayClubName,
    AwayClubEmblem, AwayClubEmblemParam1, AwayClubEmblemParam2, AwayClubEmblemParam3, AwayScore,
    MatchTime, Num
};
using CMatchResult = Record<eKZPMSGMatchResult, "MatchResultList">;
using CMatchResultList = RecordList<CMatchResult>;

// Three groups of id, count and parameter, so `ItemID1 + 3 * 2` is position 7, `ItemID3`.
enum class eKZPMSGMatchReward {
    ID, ItemID1, ItemCount1, Param1, ItemID2, ItemCount2, Param2, ItemID3, ItemCount3, Param3, Num
};
using CMatchReward = Record<eKZPMSGMatchReward, "MatchReward">;

enum class eKZPMSGMatchHistory { MatchClubID, MatchClubName, HomeScore, AwayScore, MatchTime, Num };
using CMatchHistory = Record<eKZPMSGMatchHistory, "MatchHistoryList">;
using CMatchHistoryList = RecordList<CMatchHistory>;

enum class eKZPMSGArcade { ID, CompleteProgress, Num };
using CArcade = Record<eKZPMSGArcade, "ArcadeList">;
using CArcadeList = RecordList<CArcade>;

// The pairs are numbered from 0 but start at position 1, after the id: `Clear0 + 2 * 4` is 9,
// `Clear4`.
enum class eKZPMSGArcadeMission {
    ID, Clear0, Complete0, Clear1, Complete1, Clear2, Complete2, Clear3, Complete3, Clear4, Complete4, Num
};
using CArcadeMission = Record<eKZPMSGArcadeMission, "ArcadeMissionList">;
using CArcadeMissionList = RecordList<CArcadeMission>;

enum class eKZPMSGATeamInfo { ATeamID, ATeamTicket, ATeamLevel, Num };
using CATeamInfo = Record<eKZPMSGATeamInfo, "ATeamInfoList">;
using CATeamInfoList = RecordList<CATeamInfo>;

enum class eKZPMSGATeamRanker {
    ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    Rank, TotalLevel, Num
};
using CATeamRanker = Record<eKZPMSGATeamRanker, "ATeamRankerList">;
using CATeamRankerList = RecordList<CATeamRanker>;

// clang-format on

} // namespace prxm2
