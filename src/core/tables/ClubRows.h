#pragma once

// The rows of the tables about what a club owns and earns: items, missions, events, kits and buildings.

#include <array>
#include <string>

namespace prxm2 {

/// The values of `sDataItem::iType` that the game and the server treat apart.
namespace ItemType {
constexpr int GP = 1;
constexpr int SP = 2;
constexpr int Card = 11;
constexpr int SquadPlaces = 22;
constexpr int QuickView = 23;
constexpr int MPRefill = 24;
constexpr int CPRefill = 25;
constexpr int Subscription = 26;
constexpr int MailBox = 28;
constexpr int Bundle = 31;
constexpr int ShopBox = 51;
constexpr int Kit = 61;
constexpr int AssociationNotice = 901;
constexpr int TransferredPlayer = 902;
} // namespace ItemType

struct sDataItem {
    int iID = 0;
    int iType = 0;
    int iShopCategory = 0;
    int iShopIndex = 0;
    std::string szKeyPay; ///< the string key of the price's unit
    int iPrice = 0;
    int P1 = 0, P2 = 0; ///< these and the Gs mean something else for each type
    int G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0;
};

struct sDataItemDesc {
    int iID = 0;
    std::string szName;
    bool isAutoReceive = false;
    bool isHotTab = false;
    bool isSeperatly = false;
    int iLimitType = 0;
    int iEngraveType = 0;
    int iEngraveGrade = 0;
    std::string szPrefabName;
    std::string szIconName;
    std::string keyName;
    std::string keyDesc1;
    std::string keyDesc2;
};

struct sDataMission {
    int iID = 0;
    std::string szIconName;
    int iNameKey = 0;
    std::string szDesc;
    int iCount = 0; ///< the target
    int iItemID = 0;
    int iItemCount = 0;
};

struct sDataEvent_Reward {
    int iIndex = 0;
    std::string szRank;
    int iRewardItem1 = 0;
    int iRewardItemCount1 = 0;
    int iRewardItem2 = 0;
    int iRewardItemCount2 = 0;
};

struct sDataEventBingo_Reward {
    int iIndex = 0;
    std::string szDesc;
    std::string szItemKey;
    int iCount = 0;
};

struct sDataEventCharge_Reward {
    int iType = 0; ///< 1 daily, anything else accumulated
    int iLine = 0;
    std::array<int, 3> iRewardID{};
    std::array<int, 3> iRewardCount{};
};

struct sDataUniform {
    int iID = 0;
    std::string szItemKey;
    std::string szDesc;
    bool bReleased = false;
    std::array<int, 5> iMatIndex{};
};

/// One level of all seven buildings. The arrays are indexed by building id - 1.
struct sDataBuilding {
    int iLevel = 0;
    int iDuration = 0;
    int iSP = 0;
    int iExpantion = 0;
    std::array<int, 7> iTick{};
    std::array<int, 7> iParam1{};
    std::array<int, 7> iParam2{};
};

struct sDataAssociationLevel {
    int iLevel = 0;
    int iLevelUpContribution = 0;
    int iLimitMember = 0;
};

struct sDataAssociationBuildingLevel {
    int iLevel = 0;
    std::array<int, 5> iParam{};
};

struct sDataAssociationBuildingBuffFund {
    int iClubCount = 0;
    std::array<int, 5> iParam{};
};

} // namespace prxm2
