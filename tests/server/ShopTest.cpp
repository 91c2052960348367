/*
 * Drives a club through shop requests on a server whose clock moves only when a test advances it,
 * and checks what each purchase gives, costs and refuses. A test writes a starting balance
 * straight into the world, sends a request, reads its result and records, then reads the club,
 * mail or shop list again to see the effect. The small helpers of the fixture ask the server
 * afresh on each call, so a value kept from before a purchase can be compared with one read after
 * it. Refusals are checked from both sides: the result code, and a balance or count that has not
 * moved.
 */
#include "net/records/ShopRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

constexpr int kFreeCard = 30001;    // free, 4 hours apart
constexpr int kBronzeFive = 30003;  // 5 cards for 18,000 SP
constexpr int kGoldPack = 30005;    // 100 GP
constexpr int kStarOfMonth = 10103; // one a month
constexpr int kSubscription = 10101;
constexpr int kSP10000 = 40001;     // 30 GP
constexpr int kSquadPlaces = 50001; // +10 places
constexpr int kMPRefill = 50004;    // 20 MP for 6,000 SP
constexpr int kQuickView = 50008;
constexpr int kRedStripes = 60001; // kit 1, 20,000 SP
constexpr int kTrainingBox = 20001;
constexpr int kGrowthDeal = 10104; // 3 of item 106, once a day

class ServerShop : public ServerTest {
protected:
    int Club(ClubField field) { return user.Club().Int(field); }
    // Writes the field into the world without a request, so a test can state the exact balance or
    // limit that its case needs.
    void Set(ClubField field, int value) {
        Edit([&](World& world) { SetClubField(world, user.clubId, field, value); });
    }

    CShopList Shop() {
        user.RequestShopList();
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CShopList>();
    }
    // Asks for the whole list on each call, so a BuyCount read through it is current. The row is
    // shared, so it outlives the list it came from; an item that is not offered gives null, which
    // must be checked before the result is used.
    std::shared_ptr<const CShop> Entry(int itemId) {
        for (const auto& row : Shop())
            if (row->Int(eKZPMSGShop::ItemID) == itemId)
                return row;
        return nullptr;
    }
    // The waits come as a second list in the answer to the shop request. An item without a row
    // gives -1, which keeps it apart from 0, a card that can be taken now.
    int FreeCool(int itemId) {
        user.RequestShopList();
        for (const auto& row : user.Read<CShopFreeCoolList>())
            if (row->Int(eKZPMSGShopFreeCool::ItemID) == itemId)
                return row->Int(eKZPMSGShopFreeCool::ItemCool);
        return -1;
    }
    int CountOf(int itemId) {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, itemId); });
        return count;
    }
    int Mails() {
        user.RequestMailList(0);
        return user.Read<CMailList>().nCount();
    }
};

TEST_F(ServerShop, TheListOffersEveryTabWithItsTablePricesAndTheFreeCardsWait) {
    const CShopList shop = Shop();
    std::set<int> tabs;
    for (const auto& row : shop)
        tabs.insert(row->Int(eKZPMSGShop::ShopCategory));
    // The set folds the rows into their categories: each of the seven must occur and no other may.
    EXPECT_EQ(tabs, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    const auto free = Entry(kFreeCard);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->Text(eKZPMSGShop::PayType), "FREE");
    EXPECT_EQ(Entry(kGoldPack)->Int(eKZPMSGShop::Price), 100);
    EXPECT_EQ(Entry(kStarOfMonth)->Int(eKZPMSGShop::BuyLimitCount), 1);
    EXPECT_EQ(Entry(kGoldPack)->Int(eKZPMSGShop::BuyLimitCount), 0);
    EXPECT_EQ(FreeCool(kFreeCard), 0) << "free at first";
}

TEST_F(ServerShop, APackGivesOnlyItsNewCardsForItsPriceAndNeedsRoom) {
    Set(ClubField::SP, 20000);
    const int before = user.Players().nCount();
    user.RequestBuyPlayer(kBronzeFive, 1);
    ASSERT_EQ(user.Result(), 0);
    // The answer carries the five new cards alone; the whole squad is read separately and must
    // have grown by the same five.
    EXPECT_EQ(user.Read<CPlayerList>().nCount(), 5);
    EXPECT_EQ(user.Players().nCount(), before + 5);
    // 20,000 - 18,000 leaves 2,000, too little for the second pack below.
    EXPECT_EQ(Club(ClubField::SP), 2000);

    user.RequestBuyPlayer(kBronzeFive, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BuyPlayer_IsNotEnoughSP));
    EXPECT_EQ(user.Players().nCount(), before + 5) << "a refusal gives nothing";

    Set(ClubField::GP, 1000);
    // With the limit lowered to the present number of cards there is no place left, while 1,000 GP
    // covers the price of 100. Only the room can refuse this purchase.
    Set(ClubField::PlayerMaxCount, before + 5);
    user.RequestBuyPlayer(kGoldPack, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BuyPlayer_PlayerFull));
    EXPECT_EQ(Club(ClubField::GP), 1000);
}

TEST_F(ServerShop, TheFreeCardWaitsItsHoursAfterEachTaking) {
    user.RequestBuyPlayer(kFreeCard, 1);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CPlayerList>().nCount(), 1);
    EXPECT_EQ(FreeCool(kFreeCard), 4 * kHour);
    host.AdvanceClock(kHour);
    user.RequestBuyPlayer(kFreeCard, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BuyPlayer_FreeBuyDayMaxOver));
    // The refused attempt does not start the wait again: after one hour 3 hours are left, not 4.
    EXPECT_EQ(FreeCool(kFreeCard), 3 * kHour);
    // 1 + 3 hours reach the 4 exactly, and the card must be free at that moment, not later.
    host.AdvanceClock(3 * kHour);
    user.RequestBuyPlayer(kFreeCard, 1);
    EXPECT_EQ(user.Result(), 0);
}

TEST_F(ServerShop, LimitsCountInTheirPeriod) {
    Set(ClubField::GP, 5000);
    Set(ClubField::SP, 50000);
    user.RequestBuyPlayer(kStarOfMonth, 1);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Entry(kStarOfMonth)->Int(eKZPMSGShop::BuyCount), 1);
    user.RequestBuyPlayer(kStarOfMonth, 1);
    // The code named for a day also answers for this card's limit of one a month.
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BuyPlayer_DayMaxOver));

    const int expCards = CountOf(106);
    user.RequestBuyETC(kGrowthDeal);
    ASSERT_EQ(user.Result(), 0);
    user.RequestBuyETC(kGrowthDeal);
    EXPECT_NE(user.Result(), 0) << "once a day";
    // A refusal leaves no items to read, not even those of the purchase before it.
    EXPECT_EQ(user.Read<CReceiveItemList>().nCount(), 0);
    host.AdvanceClock(kDay);
    EXPECT_EQ(Entry(kGrowthDeal)->Int(eKZPMSGShop::BuyCount), 0);
    user.RequestBuyETC(kGrowthDeal);
    EXPECT_EQ(user.Result(), 0);
    // Two purchases went through, of 3 items each; the refused one between them adds nothing.
    EXPECT_EQ(CountOf(106), expCards + 6);
}

TEST_F(ServerShop, SPIsBoughtWithGP) {
    Set(ClubField::GP, 40);
    const int sp = Club(ClubField::SP);
    user.RequestBuySP(kSP10000);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Club(ClubField::SP), sp + 10000);
    EXPECT_EQ(Club(ClubField::GP), 10);
    user.RequestBuySP(kSP10000);
    // 40 - 30 leaves 10 GP, less than the next 30. The refusal speaks of SP although it is GP that
    // is short.
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BuySP_IsNotEnoughSP));
}

TEST_F(ServerShop, RefillsArriveByMailAndServicesAtOnce) {
    Set(ClubField::GP, 1000);
    Set(ClubField::SP, 10000);
    const int mails = Mails();
    user.RequestBuyETC(kMPRefill);
    ASSERT_EQ(user.Result(), 0);
    const auto items = user.Read<CReceiveItemList>();
    ASSERT_EQ(items.nCount(), 1);
    // The answer names the refill by its shop ID, and one new mail brings it. The club's MP are
    // not read here.
    EXPECT_EQ(items.First()->Int(eKZPMSGReceiveItem::ItemID), kMPRefill);
    EXPECT_EQ(Mails(), mails + 1);
    EXPECT_EQ(Club(ClubField::SP), 4000);

    const int places = Club(ClubField::PlayerMaxCount);
    user.RequestBuyETC(kSquadPlaces);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Club(ClubField::PlayerMaxCount), places + 10);

    user.RequestBuyETC(kQuickView);
    ASSERT_EQ(user.Result(), 0);
    // The field holds the time that is left, not a moment when it ends, so a service just bought
    // reads its full length.
    EXPECT_EQ(Club(ClubField::QuickViewCool), 7 * kDay);

    user.RequestBuyETC(kSubscription);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Club(ClubField::SubscriptionCool), 30 * kDay);
    EXPECT_EQ(Entry(kSubscription)->Int(eKZPMSGShop::BuyCount), 1);
    // Taken after the first subscription is paid, so the comparison below shows that the refused
    // second one costs nothing.
    const int gp = Club(ClubField::GP);
    user.RequestBuyETC(kSubscription);
    EXPECT_NE(user.Result(), 0) << "not while it runs";
    EXPECT_EQ(Club(ClubField::GP), gp);
}

TEST_F(ServerShop, AKitIsBoughtOnceAndABoxGivesItsContents) {
    Set(ClubField::SP, 50000);
    user.RequestBuyETC(kRedStripes);
    ASSERT_EQ(user.Result(), 0);
    // Kit 1 is the lowest bit of the field; the mask leaves the bits of other kits out of the
    // check.
    EXPECT_EQ(Club(ClubField::UniformParam) & 1, 1);
    user.RequestBuyETC(kRedStripes);
    EXPECT_NE(user.Result(), 0);
    EXPECT_EQ(user.Read<CReceiveItemList>().nCount(), 0);
    EXPECT_EQ(Club(ClubField::SP), 30000) << "paid once";

    user.RequestBuyETC(kTrainingBox);
    ASSERT_EQ(user.Result(), 0);
    int drawn = 0;
    // Adds up the counts, since two items may come as one row of 2 or as two rows of 1.
    for (const auto& item : user.Read<CReceiveItemList>())
        drawn += item->Int(eKZPMSGReceiveItem::Count);
    EXPECT_EQ(drawn, 2);
}

TEST_F(ServerShop, ACouponPaysByMailOnceAndOneOfEachKind) {
    const int mails = Mails();
    // The order matters, as all the codes go to one club. The code in small letters is redeemed
    // first, so the same code in capitals is then a used one. WELCOMEBACK has not been used, but
    // is refused because a coupon of its kind has been.
    const std::pair<std::string, int> cases[] = {
        {"NOSUCHCODE", ResultOf(Refusal::ReceiveCoupon_IsNotAvailableCouponNumber)},
        {"' OR 1=1 --", ResultOf(Refusal::ReceiveCoupon_IsNotAvailableCouponNumber)},
        {"kickoff2026", 0}, // in either case
        {"KICKOFF2026", ResultOf(Refusal::ReceiveCoupon_AlreadyUseCouponNumber)},
        {"WELCOMEBACK", ResultOf(Refusal::ReceiveCoupon_SameTypeReceiveOnce)},
        {"NIGHTMATCH", 0},
    };
    for (const auto& [code, result] : cases) {
        user.RequestReceiveCoupon(code);
        EXPECT_EQ(user.Result(), result) << code;
    }
    // Two of the six codes are accepted, and each brings one mail.
    EXPECT_EQ(Mails(), mails + 2);
}

} // namespace
} // namespace prxm2::server
