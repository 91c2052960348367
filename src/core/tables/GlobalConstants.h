#pragma once

#include "core/tables/BalanceTables.h"

namespace prxm2::KZPGlobal {

// Squads
constexpr int iPlayerAll = 36; ///< both sides of a match
constexpr int iSquadPlayer = 18;
constexpr int iFieldPlayer = 11;
constexpr int iCandidatePlayer = 7;
constexpr int m_squadMaxCnt = 9; ///< presets

// Players and equipment
constexpr int iMaxPlayerGrade = 5;
constexpr int iMaxPlayerPoten = 50;
constexpr int iMaxEquipLevel = 10;
constexpr int iEmptyPlayerID = 100000; ///< of a card that previews a player whom the club does not own
constexpr int iEmptyCabinetID = 200000;
constexpr int m_changeSkillGP = 10;
constexpr int m_removeReturnHP = 50;

// The items that matches take
constexpr int iAutoPlayTicket = 202;      ///< one a match played automatically
constexpr int iTournamentTicket = 203;    ///< an entry to a tournament that asks no SP
constexpr int iNationalTicketPiece = 204; ///< pieces of a national-team ticket
constexpr int iKitItems = 60000;          ///< a kit's item id less the kit's number

// The club's limits before any expansion
constexpr int iMPBasePoint = 200;
constexpr int iCPBasePoint = 100;
constexpr int friendBaseCountMax = 30;

constexpr int chattingLineMax = 200;
constexpr int iShopHonorTab = 6;

// The server
constexpr float fNetworkWait = 12.0f; ///< seconds without an answer before a request is sent again
constexpr int iDBErrorMessage = -1000000;

// Associations
constexpr int associationMemberMin = 10;
constexpr int associationJoinLevel = 20;
constexpr int associationFoundLevel = 30;
constexpr int associationNameChangeCost = 100;
constexpr int assosiationBuffMaxCount = 5;
constexpr int associationBuffUpgradeMaxLevel = 60;

// Thresholds of the achievements
constexpr int googleAchivementCardGetS = 5;
constexpr int googleAchivementPlayerLevel = 50;
constexpr int googleAchivementEquipGetS = 5;
constexpr int googleAchivementSocial1 = 3;
constexpr int googleAchivementSocial2 = 5;
constexpr int googleAchivementSocial3 = 7;
constexpr int googleAchivementFriend = 30;

} // namespace prxm2::KZPGlobal
