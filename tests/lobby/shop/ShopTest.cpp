/*
 * Buys from the shop through its buttons and checks the rows, the club's balances and the calls
 * that reach the server. A test usually sets the club up on the server with SetClub, enters from
 * Home with Open, and purchases with Buy, which also confirms and closes the popups that follow.
 * Settle separates the steps, so that replies and redraws are done before anything is read. Some
 * limits and countdowns are fed straight into a row with SetDataShop, because waiting for them
 * would take too long.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "lobby/shop/KZPCtrlItemShop.h"
#include "lobby/shop/KZPCtrlPopupCoupon.h"
#include "lobby/shop/KZPPanelShop.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;
using server::ClubField;

constexpr int kFreeCard = 30001;
constexpr int kGoldPackTen = 30006; // hot, 900 GP
constexpr int kMPRefill = 50004;    // 20 MP for 6,000 SP
constexpr int kStarOfMonth = 10103; // one a month
constexpr int kRedStripes = 1;      // kit 60001, 20,000 SP

class Shop : public SignedInTest {
protected:
    static KZPPanelShop& Screen() { return *KZPPanelManager::inst().GetPanel<KZPPanelShop>(eKZPPanel::Shop); }

    void SetClub(ClubField field, int value) {
        // The value changes on the server first and the club is then requested again; without that
        // request the game would go on showing the old balance.
        server.Game().Edit([&](server::World& world) {
            server::SetClubField(world, KZPClubManager::inst().GetClubID(), field, value);
        });
        KZPWebServer::inst().RequestMyClubData();
        UntilQuiet();
    }

    void Open(int tab = 0) {
        // The shop is entered by its button, so Home must be in front. A test that opens it twice
        // has to go back in between.
        TapWhenReady("btnShop");
        UntilShown("Shop");
        Settle();
        if (tab != 0) {
            Tap(Format("btnTab{0}", tab));
            Settle();
        }
    }

    void Settle() {
        UntilQuiet();
        // Quiet covers the requests; the short run after it gives popups and redraws time to
        // finish.
        RunFor(0.3);
    }

    static KZPCtrlItemShop* Row(int tab, int itemID) {
        for (KZPCtrlItemShop* row : Screen().Rows(tab))
            if (row->m_itemID == itemID)
                return row;
        // Null means that the tab does not stock the item. Callers that dereference the result at
        // once rely on the item being there.
        return nullptr;
    }

    void Buy(int tab, int itemID) {
        Reveal(Format("list{0}/{1}/btnPurchase", tab, itemID));
        Tap(Format("list{0}/{1}/btnPurchase", tab, itemID));
        Settle();
        // Some purchases ask for confirmation in a description popup and others do not, so it is
        // answered only if it is there. A refused purchase passes through here too.
        if (IsShown("PopupShopDesc")) {
            Tap("PopupShopDesc/btnBuy");
            Settle();
        }
        CloseReveal();
    }

    /// What was bought is revealed: the popup closes once its skip text shows.
    void CloseReveal() {
        // Cleared first, so that a purchase without a reveal does not keep the name from the one
        // before.
        m_revealed.clear();
        for (const std::string popup : {"PopupCardGet", "PopupEventBox3D"}) {
            if (!IsShown(popup))
                continue;
            m_revealed = popup;
            // The exit does nothing before the skip text, so tapping sooner would leave the popup
            // over the shop.
            ASSERT_TRUE(RunUntil([&] { return IsShown(popup + "/lblSkip"); }, 10));
            Tap(popup + "/btnExit");
            Settle();
        }
    }

    std::string m_revealed; ///< the reveal that the last purchase opened

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    // A target in quotes is looked up by its text instead of its name.
    static bool Says(const std::string& text) { return !FindTargets(Format("\"{0}\"", text)).empty(); }
    bool Toasted(const std::string& text) {
        // Polls because the message may come some time after the tap that caused it.
        return RunUntil([&] { return Says(text); }, 10);
    }
};

TEST_F(Shop, EveryTabIsStockedAndAHotItemCountsItsPurchaseOnBothRows) {
    SetClub(ClubField::GP, 1000);
    Open();
    for (int tab = 0; tab < KZPPanelShop::kTabs; ++tab) {
        // Kits are sold from their own list, which the kit tests below cover.
        if (tab != KZPPanelShop::kKitTab) {
            EXPECT_FALSE(Screen().Rows(tab).empty()) << tab;
        }
    }
    // The pack stands in two tabs at once, so one purchase has to update two separate rows.
    ASSERT_TRUE(Row(0, kGoldPackTen) && Row(3, kGoldPackTen));
    const int players = KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount);

    Buy(0, kGoldPackTen);
    EXPECT_EQ(m_revealed, "PopupCardGet");
    EXPECT_EQ(Row(0, kGoldPackTen)->m_iBuyCnt, 1);
    EXPECT_EQ(Row(3, kGoldPackTen)->m_iBuyCnt, 1);
    // 1,000 GP less the pack's 900 leaves 100, which is also what makes the second purchase fail.
    EXPECT_EQ(KZPClubManager::inst().GetGP(), 100);
    EXPECT_EQ(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount), players + 10);

    // Short of GP now: refused on the device, with nothing sent.
    const int calls = server.CountCalls(BuyPlayer);
    Buy(0, kGoldPackTen);
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("notEnoughCost")));
    EXPECT_EQ(server.CountCalls(BuyPlayer), calls);
}

TEST_F(Shop, TheFreeCardComesAfterTheAdvertAndThenWaits) {
    Open(3);
    const int players = KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount);
    // A subscription would skip the advert, and the wait for its collect button would then fail.
    ASSERT_FALSE(KZPGlobal::IsAdsPass());
    EXPECT_TRUE(IsShown("btnTab3/sprFree")) << "the mark of a free card";
    const KZPCtrlItemShop* before = Row(3, kFreeCard);
    Buy(3, kFreeCard);
    TapWhenReady("btnCollect");
    Settle();
    // Buy has already looked for a reveal, but the card arrives only after the advert is
    // collected, so the reveal is closed here.
    CloseReveal();
    EXPECT_EQ(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount), players + 1);
    const KZPCtrlItemShop& row = *Row(3, kFreeCard);
    EXPECT_EQ(&row, before) << "the list asked again redraws the same row";
    EXPECT_FALSE(row.m_btnPurchase->IsEnabled());
    // The prefix accepts 3:59:50 to 3:59:59, which leaves up to ten seconds for the reveal.
    EXPECT_THAT(row.m_lblNotice->Text(), testing::StartsWith("Free again in 3:59:5"))
        << "the reveal took seconds";
    EXPECT_FALSE(IsShown("btnTab3/sprFree"));
}

TEST_F(Shop, ASubscriptionGivesTheFreeCardWithoutAnAdvert) {
    server.Game().Edit([](server::World& world) {
        // Sets the end a day after the server's own clock, so the subscription is running whatever
        // the real date is.
        world.db.Run("UPDATE club SET subscription_until = ? WHERE ID = ?",
                     {world.now + server::kDay, KZPClubManager::inst().GetClubID()});
    });
    KZPWebServer::inst().RequestMyClubData();
    UntilQuiet();
    ASSERT_TRUE(KZPGlobal::IsAdsPass());
    Open(3);
    EXPECT_EQ(Row(3, kFreeCard)->m_lblPrice->Text(), KZPDataManager::GetString("label", "FREE"));
    const int players = KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount);
    Buy(3, kFreeCard);
    EXPECT_FALSE(IsShown("btnCollect"));
    EXPECT_EQ(KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount), players + 1);
}

TEST_F(Shop, AFreeCardCountsDownAndAFullSquadWatchesNoAdvert) {
    Open(3);
    KZPCtrlItemShop& row = *Row(3, kFreeCard);
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds, which tests the padding of both minutes
    // and seconds.
    row.SetDataShop(Screen().m_prefabRoot, kFreeCard, 0, true, 3725, 0, 0);
    Frames(2);
    EXPECT_EQ(row.m_lblNotice->Text(), "Free again in 1:02:05");
    EXPECT_FALSE(row.m_btnPurchase->IsEnabled());
    row.SetDataShop(Screen().m_prefabRoot, kFreeCard, 0, true, 3, 0, 0);
    RunFor(1);
    row.UpdateData(); // a redraw keeps the end time
    // In all 3.5 seconds pass against a wait of 3. Had the redraw begun the wait anew, half a
    // second would still be left and the button would stay disabled.
    RunFor(2.5);
    EXPECT_EQ(row.m_lblNotice->Text(), KZPDataManager::GetString("label", "buyEnable"));
    EXPECT_TRUE(row.m_btnPurchase->IsEnabled());
    EXPECT_TRUE(row.m_objActive->IsActive());

    // Lowering the limit to the present number of players fills the squad without adding anyone.
    SetClub(ClubField::PlayerMaxCount, KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount));
    Buy(3, kFreeCard);
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("notEnoughSolt")));
    EXPECT_FALSE(IsShown("btnCollect"));
}

TEST_F(Shop, RowsShowTheirModelsWhichFilmOnlyWhileShown) {
    Open(3);
    const KZPCtrlItemShop& row = *Row(3, 30002);
    ASSERT_EQ(row.m_trmModel->ChildCount(), 1);
    EXPECT_FALSE(row.m_sprIcon->GetObject().IsActive());
    // A missing studio or pack counts as not filming, so the last check holds whether the model is
    // switched off or removed.
    const auto stand = [] {
        const Object* studio = Scenes::Active().FindChild("ShopModelStudio");
        const Object* pack = studio ? studio->FindChild("Pack2") : nullptr;
        return pack && pack->IsActive();
    };
    EXPECT_TRUE(stand());
    Tap("btnBack");
    Settle();
    EXPECT_FALSE(stand()) << "nobody shows it";
}

TEST_F(Shop, LimitsShowOnTheRow) {
    Open(1);
    KZPCtrlItemShop& row = *Row(1, kStarOfMonth);
    EXPECT_EQ(row.m_lblNotice->Text(), "1 a month");
    EXPECT_TRUE(row.m_btnPurchase->IsEnabled());
    // With three bought against a limit of three, the notice about the monthly limit gives way to
    // the sold-out text and the button is disabled.
    row.SetDataShop(Screen().m_prefabRoot, kStarOfMonth, 500, false, 0, 3, 3);
    EXPECT_EQ(row.m_lblNotice->Text(), KZPDataManager::GetString("label", "buyDisable"));
    EXPECT_EQ(row.m_lblLimit->Text(), "Bought 3");
    EXPECT_FALSE(row.m_btnPurchase->IsEnabled());
}

TEST_F(Shop, ARefillBoughtLowAsksToBeUsedAtOnce) {
    // The two values sit on either side of the boundary: at 21 MP nothing is asked, at 20 the
    // offer appears.
    for (const auto& [mp, asks] : {std::pair(21, false), std::pair(20, true)}) {
        SCOPED_TRACE(mp);
        SetClub(ClubField::MP, mp);
        // Set again in each round, so that the 6,000 SP price is covered both times.
        SetClub(ClubField::SP, 10000);
        Open(5);
        Buy(5, kMPRefill);
        EXPECT_TRUE(Toasted("You bought 20 MP Refill."));
        EXPECT_EQ(Says(KZPDataManager::GetPopupMessage("ImmediatelyUse")), asks);
        if (asks) {
            Tap("PopupMsg/btnOK");
            Settle();
            EXPECT_EQ(KZPClubManager::inst().GetMP(), mp + 20) << "used from the mailbox";
        }
        Tap("btnBack");
        Settle();
    }
}

TEST_F(Shop, AKitIsTriedOnBoughtAndThenOwned) {
    SetClub(ClubField::SP, 30000);
    Open(KZPPanelShop::kKitTab);
    EXPECT_EQ(Screen().m_curUniformID, kRedStripes) << "the first kit";
    EXPECT_TRUE(Screen().m_btnUniformPurchase->IsEnabled());
    // The kit is bought from the panel's own button and not from a row, so Buy cannot be used.
    Tap("btnUniformPurchase");
    Settle();
    Tap("PopupShopDesc/btnBuy");
    Settle();
    // The owned flags count from 0 and the kit ids from 1, so kit 1 is flag 0.
    EXPECT_TRUE(KZPClubManager::inst().GetUniformParam()[0]);
    EXPECT_FALSE(Screen().m_btnUniformPurchase->IsEnabled());
    EXPECT_TRUE(Screen().m_lblUniformNotice->GetObject().IsActive());

    // Ids that no row or owned-kit flag has are shown, never read past the flags.
    Screen().OnClickUniformItem(40);
    EXPECT_TRUE(Screen().m_btnUniformPurchase->IsEnabled());
    // The row is named by the shop's item, 60002, while the selection holds the kit's id, 2.
    Tap("list6/60002");
    Settle();
    EXPECT_EQ(Screen().m_curUniformID, 2);
}

TEST_F(Shop, AnEmptyKitTabSelectsNothing) {
    // Put in place before the shop opens, so that its request for the list gets a valid reply with
    // nothing in it.
    server.Spoil(ShopList,
                 InProcessServer::Fault::Reply(
                     server::Answer().With(CShopFreeCoolList()).With(CShopList()).ToJson(ShopList)));
    Open(KZPPanelShop::kKitTab);
    EXPECT_TRUE(Screen().Rows(3).empty());
    EXPECT_EQ(Screen().m_curUniformID, 0);
    EXPECT_TRUE(IsShown("list6/empty"));
}

TEST_F(Shop, ACouponOfLettersAndDigitsIsRedeemedByMail) {
    auto& coupon = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupCoupon>(eCtrl::PopupCoupon);
    // A space, a hyphen, and quotes, braces and a backslash are each refused on the device, so no
    // call may be counted.
    for (const std::string code : {"KICK OFF", "KICK-OFF", "\"{}\\"}) {
        coupon.SetPopup();
        Type("PopupCoupon/inpCoupon", code);
        Tap("PopupCoupon/btnApply");
        Settle();
        EXPECT_EQ(server.CountCalls(ReceiveCoupon), 0) << code;
        EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage(1)));
    }
    // The popup is not set up again: the last refused code has left it open.
    Type("PopupCoupon/inpCoupon", "KICKOFF2026");
    Tap("PopupCoupon/btnApply");
    Settle();
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("receiveMail")));
    EXPECT_FALSE(coupon.GetObject().IsActive());

    // The accepted code closed the popup, so it has to be opened afresh for the second try.
    coupon.SetPopup();
    Type("PopupCoupon/inpCoupon", "KICKOFF2026");
    Tap("PopupCoupon/btnApply");
    Settle();
    EXPECT_TRUE(coupon.GetObject().IsActive()) << "a code used already leaves it open";
}

} // namespace
} // namespace prxm2
