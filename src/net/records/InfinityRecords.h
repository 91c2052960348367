/*
 * Field enums and record types for the Infinity mode, where an enumerator's value is the position
 * of its text in the server's array, so reordering or inserting one makes `Text` and `Int` read a
 * neighbour.
 */
#pragma once

#include "net/records/Record.h"

// No reply carries these, so the screens that read them find them empty.

namespace prxm2 {

// clang-format off

enum class eKZPMSGInfinityInfo { Year, Round, Off, AreaID, Win, CurCount, MaxCount, Num };
using CInfinityInfo = Record<eKZPMSGInfinityInfo, "InfinityInfo">;

// Two blocks of six follow the two area fields in the same order, so adding 6 goes from the `Win`
// club to the `MaxCount` club: `WinClubID` is 2 and `MaxCountClubID` is 8.
enum class eKZPMSGInfinityAreaInfo {
    AreaID, AreaJoinCount,
    WinClubID, WinClubName, WinClubNation, WinClubLevel, Win, WinEmblem,
    MaxCountClubID, MaxCountClubName, MaxCountClubNation, MaxCountClubLevel, MaxCount, MaxCountEmblem, Num
};
using CInfinityAreaInfo = Record<eKZPMSGInfinityAreaInfo, "InfinityAreaInfoList">;
using CInfinityAreaInfoList = RecordList<CInfinityAreaInfo>;

enum class eKZPMSGInfinityRanker {
    RangeID, AreaID, ClubID, ClubName, ClubNation, ClubLevel, Rank, Count, Emblem, Num
};
using CInfinityRanker = Record<eKZPMSGInfinityRanker, "InfinityRankerList">;
using CInfinityRankerList = RecordList<CInfinityRanker>;

enum class eKZPMSGNewInfinitySeason {
    SeasonYear, SeasonRound, SeasonAreaID,
    SeasonWin, SeasonWinRank, SeasonWinTotalRank,
    SeasonMaxCount, SeasonMaxCountRank, SeasonMaxCountTotalRank, Num
};
using CNewInfinitySeason = Record<eKZPMSGNewInfinitySeason, "NewInfinitySeason">;

enum class eKZPMSGHomeInfinityInfo {
    Year, Round, Off, AreaID, Rank, TotalRank, CurCount, MaxCount, PrevRank, PrevTotalRank, Num
};
using CHomeInfinityInfo = Record<eKZPMSGHomeInfinityInfo, "HomeInfinityInfo">;

// clang-format on

} // namespace prxm2
