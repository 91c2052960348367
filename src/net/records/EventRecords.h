#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

enum class eKZPMSGAttendance { Daily, ItemID, ItemCount, Num };
using CAttendance = Record<eKZPMSGAttendance, "AttendanceList">;
using CAttendanceList = RecordList<CAttendance>;

/// The collect event. `EventFlag` is 0 while it is off, and 2 once the ranking reward can be taken.
enum class eKZPMSGEvent {
    EventID, EventFlag, EventCool, EventExchageCool, EventUseCount, EventRankCount, EventReward, Num
};
using CEvent = Record<eKZPMSGEvent, "Event">;

enum class eKZPMSGEventRanker {
    Rank, EventCount, ClubID, ClubName, ClubNation,
    Emblem, EmblemParam1, EmblemParam2, EmblemParam3, Num
};
using CEventRanker = Record<eKZPMSGEventRanker, "EventRankerList">;
using CEventRankerList = RecordList<CEventRanker>;

enum class eKZPMSGBingoInfo { EventFlag, EventCool, Num };
using CBingoInfo = Record<eKZPMSGBingoInfo, "BingoInfo">;

/// Row i is square i of the board.
enum class eKZPMSGBingoPlayer { License, Stats, Complete, Num };
using CBingoPlayer = Record<eKZPMSGBingoPlayer, "BingoPlayerList">;
using CBingoPlayerList = RecordList<CBingoPlayer>;

enum class eKZPMSGBingoLine { Line, Complete, Num };
using CBingoLine = Record<eKZPMSGBingoLine, "BingoLineList">;
using CBingoLineList = RecordList<CBingoLine>;

enum class eKZPMSGChargeInfo { EventFlag, EventCool, EventDay, EventAccumulate, Num };
using CChargeInfo = Record<eKZPMSGChargeInfo, "ChargeInfo">;

/// `Type` is 1 for a step of the daily page, and 2 for one of the accumulated page.
enum class eKZPMSGCharge { Type, Count, Complete, Num };
using CCharge = Record<eKZPMSGCharge, "ChargeList">;
using CChargeList = RecordList<CCharge>;

/// No reply carries it.
enum class eKZPMSGEventMatchCool { ArcadeEvent, ATeamEvent, Num };
using CEventMatchCool = Record<eKZPMSGEventMatchCool, "EventMatchCool">;

enum class eKZPMSGMissionDaily { ID, Count, Complete, Num };
using CMissionDaily = Record<eKZPMSGMissionDaily, "MissionDailyList">;
using CMissionDailyList = RecordList<CMissionDaily>;

/// A chain of achievements. `CompleteID` is the last step rewarded, or 0.
enum class eKZPMSGMission { MaxID, Count, CompleteID, Num };
using CMission = Record<eKZPMSGMission, "MissionList">;
using CMissionList = RecordList<CMission>;

/// `Clear` tells that the task is done, and `Complete` that its reward is taken.
enum class eKZPMSGMissionTutorial { ID, Clear, Complete, Num };
using CMissionTutorial = Record<eKZPMSGMissionTutorial, "MissionTutorialList">;
using CMissionTutorialList = RecordList<CMissionTutorial>;

// clang-format on

} // namespace prxm2
