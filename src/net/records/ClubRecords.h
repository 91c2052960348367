#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

/// A `ClubID` of 0 or less means that the account has no club yet.
enum class eKZPMSGLogin { Account, ClubID, Num };
using CLogin = Record<eKZPMSGLogin, "Login">;

enum class eKZPMSGCreateClub { Account, ClubID, ClubName, CreateTime, Num };
using CCreateClub = Record<eKZPMSGCreateClub, "CreateClub">;

/// `DailyCount` is the attendance day, and also places the cipher key inside `LoginKey`.
enum class eKZPMSGDaily { PrevLoginTime, LoginKey, DailyCount, DailyReward, Banner, Num };
using CDaily = Record<eKZPMSGDaily, "Daily">;

/// The user's club, or the opponent's before a match.
enum class eKZPMSGClubInfo {
    ID, Name, CreateTime, Nation, Introduce,
    Manner, MannerCool, GP, SP, TP, MP, MPCool, CP, CPCool,
    PlayerCount, PlayerExpansionCount, PlayerMaxCount, FriendExpansionCount, FriendMaxCount,
    CashPayment, SubscriptionCool, SubscriptionDay, QuickViewCool, ChangeClubName,
    Emblem, EmblemParam1, EmblemParam2, EmblemParam3,
    Uniform, UniformParam, // the kit code; bit k is set when kit k + 1 is owned
    TotalStatsSum, Attack, Defense,
    Captain, Striker, PlayMaker, ThrowerLeft, ThrowerRight, // the nine role holders, as player ids
    FreeKickerLeft, FreeKickerRight, CornerKickerLeft, CornerKickerRight,
    CollectionAttack, CollectionDefense, CollectionTechnique, CollectionPhysical, CollectionGaolkeeper,
    ATeamClearAttack, ATeamClearDefense, ATeamClearTechnique, ATeamClearPhysical, ATeamClearGaolkeeper, Num
};
using CClubInfo = Record<eKZPMSGClubInfo, "ClubInfo">;

/// The card of another club.
enum class eKZPMSGShortClubInfo {
    ID, Name, Nation,
    Emblem, EmblemParam1, EmblemParam2, EmblemParam3,
    WorldRankingPoint, WorldRankingRank,
    NimbraLeagueLeagueID, NimbraLeagueGroupID, NimbraLeagueRank,
    TournamentWinCount, Num
};
using CShortClubInfo = Record<eKZPMSGShortClubInfo, "ShortClubInfo">;

/// Flags for what is new. A `Tutorial` of 0 means that every tutorial is done.
enum class eKZPMSGClubAlarm {
    Tutorial, Shop, Mail, Mission, Friend, Exchange,
    WorldRankingNewSeason, NimbraLeagueNewSeason, ChallengerNewSeason, Review, Num
};
using CClubAlarm = Record<eKZPMSGClubAlarm, "ClubAlarm">;

/// `Build` with no `BuildCool` left is an upgrade that waits to be completed.
enum class eKZPMSGBuilding { ID, Level, Build, BuildCool, Reward, RewardCool, Num };
using CBuilding = Record<eKZPMSGBuilding, "BuildingList">;
using CBuildingList = RecordList<CBuilding>;

/// A list of one row updates that item; a longer one is the whole inventory.
enum class eKZPMSGInventory { InventoryItemID, InventoryItemCount, InventoryItemCountLimit, Num };
using CInventory = Record<eKZPMSGInventory, "InventoryList">;
using CInventoryList = RecordList<CInventory>;

/// No reply carries it.
enum class eKZPMSGBuffEventInfo { BuffEventID, BuffEventCool, BuffEventAddValue, Num };
using CBuffEventInfo = Record<eKZPMSGBuffEventInfo, "BuffEventInfoList">;
using CBuffEventInfoList = RecordList<CBuffEventInfo>;

/// 0 is no rank. No reply carries it.
enum class eKZPMSGLastSeasonRankInfo {
    ClubID, ATeamRank, LeagueRank, NBLeagueRank, InfinityRank, InfinityTotalRank,
    Tournament512Rank, Tournament1024Rank, Num
};
using CLastSeasonRankInfo = Record<eKZPMSGLastSeasonRankInfo, "LastSeasonRankInfo">;

// clang-format on

} // namespace prxm2
