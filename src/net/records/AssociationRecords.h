#pragma once

#include "net/records/Record.h"

// No reply carries these, so the screens that read them find them empty.

namespace prxm2 {

// clang-format off

enum class eKZPMSGAssociationInfo {
    ID, Name, FounderName, CreateTime,
    LeaderClubID, LeaderClubName, LeaderClubNation, LeaderClubLevel, LeaderClubEmblem,
    SubLeaderClubID, SubLeaderClubName, SubLeaderClubNation, SubLeaderClubLevel, SubLeaderClubEmblem,
    Notice, Introduce, Level, Emblem, Contribution,
    FootballStadium, FootballStadiumTime, TrainingCenter, TrainingCenterTime, TicketOffice, TicketOfficeTime,
    HallOfFame, HallOfFameTime, ClubOffice, ClubOfficeTime,
    MemberCount, Num
};
using CAssociationInfo = Record<eKZPMSGAssociationInfo, "AssociationInfoList">;
using CAssociationInfoList = RecordList<CAssociationInfo>;

enum class eKZPMSGAssociationMember {
    Leader, SubLeader, ClubID, ClubName, ClubNation, ClubLevel, ClubIntroduce, ClubEmblem,
    Contribution, Attendance, Donation, ConnectTime, Num
};
using CAssociationMember = Record<eKZPMSGAssociationMember, "AssociationMemberList">;
using CAssociationMemberList = RecordList<CAssociationMember>;

/// Each building is a level, and the seconds that its effect still runs.
enum class eKZPMSGAssociationBuildingInfo {
    ID, Name, Contribution,
    FootballStadium, FootballStadiumTime, TrainingCenter, TrainingCenterTime, TicketOffice, TicketOfficeTime,
    HallOfFame, HallOfFameTime, ClubOffice, ClubOfficeTime, Num
};
using CAssociationBuildingInfo = Record<eKZPMSGAssociationBuildingInfo, "AssociationBuildingInfo">;

// clang-format on

} // namespace prxm2
