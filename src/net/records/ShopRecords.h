/*
 * Pairs each list of fields with the record name it goes by; the enumerators count up from 0, so
 * the closing Num, which has to stay last, equals the number of fields.
 */
#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

/// A `PayType` of "FREE" is paid for by watching an advert.
enum class eKZPMSGShop {
    ItemID, ItemType, ShopCategory, PayType, Price, PriceUSD, PriceIRR, BuyLimitCount, BuyCount, Num
};
using CShop = Record<eKZPMSGShop, "ShopList">;
using CShopList = RecordList<CShop>;

enum class eKZPMSGShopFreeCool { ItemID, ItemCool, Num };
using CShopFreeCool = Record<eKZPMSGShopFreeCool, "ShopFreeCoolList">;
using CShopFreeCoolList = RecordList<CShopFreeCool>;

/// No reply carries it.
enum class eKZPMSGAdvertisement { Type, CoolTime, PlayCount, PlayLimitCount, Num };
using CAdvertisement = Record<eKZPMSGAdvertisement, "AdvertisementList">;
using CAdvertisementList = RecordList<CAdvertisement>;

// Four slots of two fields come first, so slot n starts at 2 * (n - 1): Type3 is 4 and License3 is
// 5.
enum class eKZPMSGFeaturedInfo {
    Type1, License1, Type2, License2, Type3, License3, Type4, License4,
    RefreshCount, RefreshCool, Num
};
using CFeaturedInfo = Record<eKZPMSGFeaturedInfo, "FeaturedInfo">;

// Slot n starts at 4 * (n - 1), so PlayerID3 is 8 and Num is 16.
enum class eKZPMSGRecruitmentInfo {
    PlayerID1, License1, Grade1, RecruitmentCool1,
    PlayerID2, License2, Grade2, RecruitmentCool2,
    PlayerID3, License3, Grade3, RecruitmentCool3,
    PlayerID4, License4, Grade4, RecruitmentCool4, Num
};
using CRecruitmentInfo = Record<eKZPMSGRecruitmentInfo, "RecruitmentInfo">;

// clang-format on

} // namespace prxm2
