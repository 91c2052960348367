// The shop: what it offers, what it costs, and the coupons.

#include <fmt/core.h>

#include "core/tables/ClubRows.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Log.h"
#include "net/records/ShopRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kSoldKits = 32; // the bits of UniformParam
constexpr int kMostPlaces = 300;
constexpr int kMostAtOnce = 10;

// ItemDesc's limits: one purchase for each account, month or day, or one while it runs.
enum class Limit { None, Account, Month, Day, WhileRunning };

constexpr std::string_view kFree = "FREE";

// `period` is when the count began: the day or the month of the last purchase, so that a new one counts
// afresh. `bought_at` is the last purchase, which starts a free item's wait.
//
// The coupons are the server's own table. A club redeems each code once, and one code of each kind.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS shop_buy (
        club INT REFERENCES club ON DELETE CASCADE, item INT, count INT NOT NULL, period INT NOT NULL,
        bought_at INT NOT NULL, PRIMARY KEY (club, item));
    CREATE TABLE IF NOT EXISTS coupon (
        code TEXT PRIMARY KEY COLLATE NOCASE, kind INT NOT NULL, item INT NOT NULL, amount INT NOT NULL);
    CREATE TABLE IF NOT EXISTS coupon_used (
        club INT REFERENCES club ON DELETE CASCADE, code TEXT COLLATE NOCASE, kind INT NOT NULL,
        PRIMARY KEY (club, code));
    INSERT OR IGNORE INTO coupon VALUES
        ('KICKOFF2026', 1, 1, 50), ('WELCOMEBACK', 1, 2, 20000), ('NIGHTMATCH', 2, 50004, 1)
)";

struct Payment {
    std::string_view key;
    ClubField field;
};
constexpr Payment kPayments[] = {{"GP", ClubField::GP}, {"SP", ClubField::SP}, {"TP", ClubField::TP}};

bool IsOnSale(const sDataItem& item) {
    return item.iShopCategory > 0;
}

bool IsFree(const sDataItem& item) {
    return item.szKeyPay == kFree;
}

Limit LimitOf(const World& world, int itemId) {
    const int limit = world.tables.m_mapItemDesc.Get(itemId).iLimitType;
    return limit >= 1 && limit <= 4 ? static_cast<Limit>(limit) : Limit::None;
}

/// The day or the month that a purchase now counts in; 0 for limits that never start afresh.
int PeriodNow(const World& world, Limit limit) {
    if (limit == Limit::Day)
        return DayOf(world.now);
    if (limit == Limit::Month) {
        const std::string date = DateText(world.now); // "2026-03-09"
        return std::stoi(date.substr(0, 4)) * 12 + std::stoi(date.substr(5, 2));
    }
    return 0;
}

bool IsRunning(World& world, int clubId, const sDataItem& item) {
    const CClubInfo club = LoadClub(world, clubId);
    return item.iType == ItemType::Subscription ? club.Int(ClubField::SubscriptionCool) > 0
                                                : club.Int(ClubField::QuickViewCool) > 0;
}

/// What the club has bought of the item in the limit's present period.
int BoughtCount(World& world, int clubId, const sDataItem& item) {
    const Limit limit = LimitOf(world, item.iID);
    if (limit == Limit::WhileRunning)
        return IsRunning(world, clubId, item) ? 1 : 0;
    return world.db.Int("SELECT count FROM shop_buy WHERE club = ? AND item = ? AND period = ?",
                        {clubId, item.iID, PeriodNow(world, limit)});
}

bool IsSoldOut(World& world, int clubId, const sDataItem& item) {
    return LimitOf(world, item.iID) != Limit::None && BoughtCount(world, clubId, item) >= 1;
}

/// Seconds until the free item can be taken again.
int FreeCool(World& world, int clubId, const sDataItem& item) {
    const auto last =
        world.db.FirstRow("SELECT bought_at FROM shop_buy WHERE club = ? AND item = ?", {clubId, item.iID});
    if (!last)
        return 0;
    return static_cast<int>(std::max<Timestamp>(0, last->Int64("bought_at") + item.P2 - world.now));
}

void CountPurchase(World& world, int clubId, const sDataItem& item, int count) {
    const int period = PeriodNow(world, LimitOf(world, item.iID));
    world.db.Run(R"(
        INSERT INTO shop_buy VALUES (?1, ?2, ?3, ?4, ?5)
        ON CONFLICT DO UPDATE SET count = CASE WHEN period = ?4 THEN count + ?3 ELSE ?3 END, period = ?4,
                                  bought_at = ?5)",
                 {clubId, item.iID, count, period, world.now});
}

/// Takes the price of `count` of the item in its currency, and tells whether the club had it.
bool Pay(World& world, int clubId, const sDataItem& item, int count) {
    const auto payment = std::ranges::find(kPayments, std::string_view(item.szKeyPay), &Payment::key);
    Require(payment != std::end(kPayments), "the item is not sold for money");
    const int price = item.iPrice * count;
    if (!Spend(world, clubId, payment->field, price))
        return false;
    if (payment->field == ClubField::GP)
        Report(world, clubId, Deed::GPSpent, price);
    return true;
}

/// The item that the call names, which must be on sale and of one of the types that the call sells.
const sDataItem& ItemOnSale(const Call& call, std::initializer_list<int> types, bool others = false) {
    const int itemId = call.Int("ItemID");
    Require(call.tables.m_mapItem.contains(itemId), "no such item");
    const sDataItem& item = call.tables.GetItem(itemId);
    Require(IsOnSale(item), "the item is not on sale");
    const bool listed = std::ranges::find(types, item.iType) != types.end();
    Require(listed != others, "the item is sold by another call");
    return item;
}

void AddReceived(CReceiveItemList& items, int itemId, int count) {
    auto row = std::make_shared<CReceiveItem>();
    row->Set(eKZPMSGReceiveItem::ItemID, itemId);
    row->Set(eKZPMSGReceiveItem::Count, count);
    items.rows.push_back(std::move(row));
}

void GrantAndList(World& world, int clubId, int itemId, int count, CReceiveItemList& items) {
    Grant(world, clubId, itemId, count);
    AddReceived(items, itemId, count);
}

Answer ShopList(Call& call) {
    std::vector<const sDataItem*> items;
    for (const sDataItem& item : call.tables.m_mapItem) {
        if (IsOnSale(item))
            items.push_back(&item);
    }
    std::ranges::stable_sort(
        items, {}, [](const sDataItem* item) { return std::pair(item->iShopCategory, item->iShopIndex); });
    CShopList shop;
    CShopFreeCoolList cools;
    for (const sDataItem* item : items) {
        using enum eKZPMSGShop;
        auto row = std::make_shared<CShop>();
        row->Set(ItemID, item->iID);
        row->Set(ItemType, item->iType);
        row->Set(ShopCategory, item->iShopCategory);
        row->Set(PayType, item->szKeyPay);
        row->Set(Price, item->iPrice);
        row->Set(BuyLimitCount, LimitOf(call, item->iID) == Limit::None ? 0 : 1);
        row->Set(BuyCount, BoughtCount(call, call.clubId, *item));
        shop.rows.push_back(std::move(row));
        if (IsFree(*item)) {
            auto cool = std::make_shared<CShopFreeCool>();
            cool->Set(eKZPMSGShopFreeCool::ItemID, item->iID);
            cool->Set(eKZPMSGShopFreeCool::ItemCool, FreeCool(call, call.clubId, *item));
            cools.rows.push_back(std::move(cool));
        }
    }
    return Answer().With(cools).With(shop);
}

// Only the new cards are answered: the client's MyClubData that follows brings the whole list.
Answer BuyPlayer(Call& call) {
    const sDataItem& item = ItemOnSale(call, {ItemType::Card});
    const int count = call.Int("ItemCount", 1, IsFree(item) ? 1 : kMostAtOnce);
    const int cards = std::max(1, item.P1) * count;
    if (PlayerRoom(call, call.clubId) < cards)
        return Refusal::BuyPlayer_PlayerFull;
    if (IsFree(item)) {
        // Given for an advert watched; the wait between two is the item's.
        if (FreeCool(call, call.clubId, item) > 0)
            return Refusal::BuyPlayer_FreeBuyDayMaxOver;
    } else {
        if (IsSoldOut(call, call.clubId, item))
            return Refusal::BuyPlayer_DayMaxOver;
        if (!Pay(call, call.clubId, item, count))
            return Refusal::BuyPlayer_IsNotEnoughSP;
    }
    CountPurchase(call, call.clubId, item, count);
    CPlayerList bought;
    for (int card = 0; card < cards; ++card) {
        const int playerId = AddPlayer(call, call.clubId, DrawLicense(call), DrawGrade(call, item));
        bought.rows.push_back(std::make_shared<CPlayer>(*FindPlayer(call, call.clubId, playerId)));
    }
    Report(call, call.clubId, Deed::CardGot, cards);
    return Answer().With(bought);
}

Answer BuySP(Call& call) {
    const sDataItem& item = ItemOnSale(call, {ItemType::SP});
    if (IsSoldOut(call, call.clubId, item) || !Pay(call, call.clubId, item, 1))
        return Refusal::BuySP_IsNotEnoughSP;
    CountPurchase(call, call.clubId, item, 1);
    Earn(call, call.clubId, ClubField::SP, item.P2);
    return {};
}

/// Extends the time that the club has a service, from now or from its present end.
void Extend(World& world, int clubId, std::string_view until, int days) {
    world.db.Run(fmt::format("UPDATE club SET {0} = max({0}, ?1) + ?2 WHERE ID = ?3", until),
                 {world.now, static_cast<Timestamp>(days) * kDay, clubId});
}

/// A box from the shop opens once.
void OpenBox(World& world, int clubId, const sDataItem& box, CReceiveItemList& items) {
    for (const auto& [itemId, number] : DrawBox(world, box, 1))
        GrantAndList(world, clubId, itemId, number, items);
}

/// Gives what the item is, and lists it; or refuses it before anything is paid.
std::optional<Refusal> CheckGoods(World& world, int clubId, const sDataItem& item) {
    const CClubInfo club = LoadClub(world, clubId);
    if (item.iType == ItemType::SquadPlaces && club.Int(ClubField::PlayerMaxCount) + item.P2 > kMostPlaces)
        return Refusal::BuyETC_CannotExpansionPlayer;
    if (item.iType == ItemType::Kit) {
        const int kit = item.iID - KZPGlobal::iKitItems;
        Require(kit >= 1 && kit <= kSoldKits, "no such kit");
        Require((static_cast<std::uint32_t>(club.Int(ClubField::UniformParam)) >> (kit - 1) & 1) == 0,
                "the club has that kit already");
    }
    Require(!IsSoldOut(world, clubId, item), "bought as often as the item allows");
    return std::nullopt;
}

void Deliver(World& world, int clubId, const sDataItem& item, CReceiveItemList& items) {
    switch (item.iType) {
    case ItemType::SquadPlaces:
        world.db.Run(
            "UPDATE club SET PlayerMaxCount = PlayerMaxCount + ?, PlayerExpansionCount = PlayerExpansionCount + 1 "
            "WHERE ID = ?",
            {item.P2, clubId});
        break;
    case ItemType::QuickView: Extend(world, clubId, "quick_view_until", item.P2); break;
    case ItemType::Subscription:
        Extend(world, clubId, "subscription_until", item.P2);
        SetClubField(world, clubId, ClubField::SubscriptionDay, item.P2);
        break;
    case ItemType::MPRefill:
    case ItemType::CPRefill:
        // The club uses a refill from the mailbox when it wants, which keeps a full meter from wasting it.
        SendMail(world, clubId, MailTitle::None, item.iID, 1);
        break;
    case ItemType::Bundle: GrantAndList(world, clubId, item.P2, item.G1, items); return;
    case ItemType::ShopBox: OpenBox(world, clubId, item, items); return;
    case ItemType::Kit: {
        const auto owned = static_cast<std::uint32_t>(LoadClub(world, clubId).Int(ClubField::UniformParam));
        SetClubField(world, clubId, ClubField::UniformParam,
                     static_cast<std::int64_t>(owned | 1u << (item.iID - KZPGlobal::iKitItems - 1)));
        break;
    }
    default: throw BadRequest("the shop does not sell this kind");
    }
    AddReceived(items, item.iID, 1);
}

Answer Buy(Call& call) {
    const sDataItem& item = ItemOnSale(call, {ItemType::SP, ItemType::Card}, true);
    if (const auto refusal = CheckGoods(call, call.clubId, item))
        return Answer(*refusal).With(CReceiveItemList());
    if (!Pay(call, call.clubId, item, 1))
        return Answer(Refusal::BuyETC_IsNotEnoughSP).With(CReceiveItemList());
    CountPurchase(call, call.clubId, item, 1);
    CReceiveItemList items;
    Deliver(call, call.clubId, item, items);
    return Answer().With(items);
}

// Every answer carries the list, a refusal an empty one: a kit that the club has, too.
Answer BuyETC(Call& call) {
    try {
        return Buy(call);
    } catch (const BadRequest& error) {
        WriteLog(LogLevel::Debug, fmt::format("Refused BuyETC: {}", error.what()));
        return Answer::OfResult(Answer::kBadRequest).With(CReceiveItemList());
    }
}

Answer ReceiveCoupon(Call& call) {
    constexpr size_t kLongestCode = 32;
    const std::string& code = call.Text("CouponNumber", kLongestCode);
    const auto coupon = call.db.FirstRow("SELECT * FROM coupon WHERE code = ?", {code});
    if (!coupon)
        return Refusal::ReceiveCoupon_IsNotAvailableCouponNumber;
    if (call.db.Int("SELECT count(*) FROM coupon_used WHERE club = ? AND code = ?", {call.clubId, code}) > 0)
        return Refusal::ReceiveCoupon_AlreadyUseCouponNumber;
    if (call.db.Int("SELECT count(*) FROM coupon_used WHERE club = ? AND kind = ?",
                    {call.clubId, coupon->Int("kind")}) > 0)
        return Refusal::ReceiveCoupon_SameTypeReceiveOnce;
    call.db.Run("INSERT INTO coupon_used VALUES (?, ?, ?)",
                {call.clubId, coupon->Text("code"), coupon->Int("kind")});
    SendMail(call, call.clubId, MailTitle::None, coupon->Int("item"), coupon->Int("amount"));
    return {};
}

} // namespace

Feature ShopFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::ShopList, ShopList},
                      {eKZPMessage::BuyPlayer, BuyPlayer},
                      {eKZPMessage::BuySP, BuySP},
                      {eKZPMessage::BuyETC, BuyETC},
                      {eKZPMessage::ReceiveCoupon, ReceiveCoupon}}};
}

} // namespace prxm2::server
