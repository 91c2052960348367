// The club screen's building rows, against the local server.

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Time.h"
#include "growth/buildings/KZPCtrlItemUpgrade.h"
#include "growth/buildings/KZPPanelClub.h"
#include "lobby/shop/KZPPanelShop.h"
#include "tests/support/GameTest.h"
#include "tests/support/Targets.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Row = KZPCtrlItemUpgrade;

// The values index the button array in EachStateOffersItsOneButton, so their order must match it:
// Upgrade, Complete, Reward.
enum class eShown { Upgrade, Complete, Reward };

// Tests set up rows in two ways: Show writes straight into the client's building records, while
// Sql and Inventory change the server's database. A state made with Show lasts until the next
// building list arrives from the server.
class BuildingRows : public SignedInTest {
protected:
    // Waits for the seventh row and then for quiet, so that the list loaded on opening the screen
    // doesn't land on top of what a test writes.
    void SetUp() override {
        SignedInTest::SetUp();
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Club);
        UntilShown("upgrades/6");
        UntilQuiet();
    }

    /// Puts the buildings in this state, as if the last list had just said so, and redraws the rows. Those
    /// not named stay idle at level 0 under an office at level `office`.
    struct Building {
        // Tests fill this by position: {3, 5, 1, 600} is building 3 at level 5, with Build 1 and
        // 600 seconds to go.
        int id, level, build = 0, buildCool = 0, reward = 0, rewardCool = 0;
    };
    // Rewrites every record, so nothing is carried over from an earlier call in the same test.
    void Show(int office, std::initializer_list<Building> buildings) {
        using enum eKZPMSGBuilding;
        KZPClubManager& club = KZPClubManager::inst();
        for (const auto& record : *club.cBuildingList) {
            const int id = record->Int(ID);
            // Building 1 is the office and takes the `office` level, unless the list names id 1
            // too; that entry then replaces the whole state, level included.
            Building state{.id = id, .level = id == 1 ? office : 0};
            for (const Building& each : buildings)
                state = each.id == id ? each : state;
            record->Set(Level, state.level);
            record->Set(Build, state.build);
            record->Set(BuildCool, state.buildCool);
            record->Set(Reward, state.reward);
            record->Set(RewardCool, state.rewardCool);
        }
        // The cooldowns count from this time. Without the new stamp, a buildCool of 90 would be
        // measured from an older list and end early.
        club.m_fLastUpdateTimeBuilding = Time::Now();
        KZPPanelManager::inst().GetPanel<KZPPanelClub>(eKZPPanel::Club)->UpdateBuilding(false);
        Frames(2);
    }

    // Target names count from 0 and ids from 1, so building 3 is under upgrades/2. The row
    // component sits two levels above its title label.
    static Row& RowOf(int id) {
        return RequireTarget(Format("upgrades/{0}/lblTitle", id - 1)).Parent()->Parent()->Require<Row>();
    }

    static std::string Upgrade(std::string_view key) { return KZPDataManager::GetString("upgrade", key); }

    /// Which toast or box texts are in view.
    static bool Says(const std::string& text) { return !FindTargets(Format("\"{0}\"", text)).empty(); }

    // Keeps looking for up to 10 seconds, as the toast need not be in view on the frame of the
    // tap.
    bool Toasted(const std::string& text) {
        return RunUntil([&] { return Says(text); }, 10);
    }

    // Changes the server's world only; the client keeps its old values until it requests them
    // again.
    void Sql(const std::string& script) {
        server.Game().Edit([&](server::World& world) { world.db.RunScript(script); });
    }

    // Gives every club this many of item 201, the Building Permit, and this much SP. The two reach
    // the client by separate requests, so both are sent before waiting.
    void Inventory(int permits, int sp) {
        Sql(Format("INSERT OR REPLACE INTO inventory (club, item, amount) SELECT ID, 201, {0} FROM club; "
                   "UPDATE club SET SP = {1}",
                   permits, sp));
        KZPWebServer::inst().RequestInventoryItemList(0);
        KZPWebServer::inst().RequestMyClubInfo();
        UntilQuiet();
    }
};

// An idle building can be upgraded while it is below the office: 9 under 10 can, 10 under 10
// can't. The idle office is exempt, as at 49, until the top level of 50. While a reward is being
// earned, the office's own button is expected to be disabled too. A finished build takes
// precedence over a ready reward.
TEST_F(BuildingRows, EachStateOffersItsOneButton) {
    struct Case {
        const char* what;
        int office;
        Building building;
        const char* state;
        eShown shown;
        bool enabled;
    } const cases[] = {
        {"as high as the office", 10, {3, 10}, "stateExpansionDisable", eShown::Upgrade, false},
        {"below the office", 10, {3, 9}, "stateExpansionEnable", eShown::Upgrade, true},
        {"the office itself", 49, {1, 49}, "stateExpansionEnable", eShown::Upgrade, true},
        {"the top level", 50, {3, 50}, "stateLevelMax", eShown::Upgrade, false},
        {"the office at the top", 50, {1, 50}, "stateLevelMax", eShown::Upgrade, false},
        {"built, to be completed", 10, {3, 5, 1, 0}, "stateExpansionComplete", eShown::Complete, true},
        {"being built", 10, {3, 5, 1, 600}, "stateExpansionProgress", eShown::Complete, false},
        {"built, with a reward ready too",
         10,
         {3, 5, 1, 0, 1, 0},
         "stateExpansionComplete",
         eShown::Complete,
         true},
        {"reward ready", 10, {2, 5, 0, 0, 1, 0}, "stateNoneReward", eShown::Reward, true},
        {"earning, below the office", 10, {2, 5, 0, 0, 1, 600}, "stateReadyReward", eShown::Upgrade, true},
        {"earning, as high as the office",
         10,
         {2, 10, 0, 0, 1, 600},
         "stateReadyReward",
         eShown::Upgrade,
         false},
        {"the office earning", 10, {1, 10, 0, 0, 1, 600}, "stateReadyReward", eShown::Upgrade, false},
    };
    for (const Case& each : cases) {
        Show(each.office, {each.building});
        const Row& row = RowOf(each.building.id);
        EXPECT_EQ(row.m_lblState1->Text(), Upgrade(each.state)) << each.what;
        const Ref<Button> buttons[] = {row.m_btnUpgrade, row.m_btnComplete, row.m_btnReward};
        for (int b = 0; b < 3; ++b) {
            const bool isIt = b == static_cast<int>(each.shown);
            EXPECT_EQ(buttons[b]->GetObject().IsActive(), isIt) << each.what << ", button " << b;
            if (isIt) {
                // Only the button in view is checked for being enabled; the hidden ones may be in
                // either state.
                EXPECT_EQ(buttons[b]->IsEnabled(), each.enabled) << each.what;
            }
        }
    }
    // The table covers the first state label only; the second gives the reason for the refusal.
    Show(10, {{3, 10}});
    EXPECT_EQ(RowOf(3).m_lblState2->Text(), Upgrade("stateNeedLevel"));
}

// Level 0 has no current effect and level 50 has no next one. Effects are stored in hundredths of
// a percent, so 150 reads as 1.5%.
TEST_F(BuildingRows, EffectsShowNoneBeforeTheFirstLevelAndAfterTheLast) {
    const std::string none = KZPDataManager::GetString("label", "none");
    Show(50, {{3, 0}, {4, 50}});
    EXPECT_EQ(RowOf(3).m_lblCurrent->Text(), none);
    EXPECT_EQ(RowOf(3).m_lblNext->Text(), "SP for a win +1.5%") << "the table's 150 is a hundredth";
    EXPECT_EQ(RowOf(4).m_lblCurrent->Text(), "Camp time -50%");
    EXPECT_EQ(RowOf(4).m_lblNext->Text(), none);
}

TEST_F(BuildingRows, AnUpgradeChecksTheBuildingSiteThenPermitsThenSP) {
    // The office's level 4 costs one permit and 9000 SP.
    Sql("UPDATE building SET Level = 3 WHERE ID = 1");
    Inventory(0, 0);
    // Building 4 occupies the site while permits and SP are both 0. All three checks would fail,
    // so the toast shows which comes first.
    Show(3, {{4, 1, 1, 600}});
    Tap("upgrades/0/btnUpgrade");
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("exceptBuild")));

    // The server's list replaces the state from Show, which frees the site and leaves the office
    // at 3, as set by Sql. Permits and SP are still 0, so the next toast shows that permits are
    // checked before SP.
    KZPWebServer::inst().RequestBuildingList();
    UntilQuiet();
    Tap("upgrades/0/btnUpgrade");
    EXPECT_TRUE(Toasted("You have no Building Permit."));

    // One SP short of the price, with the permit now in hand, leaves SP as the only obstacle.
    Inventory(1, 8999);
    Tap("upgrades/0/btnUpgrade");
    UntilShown("PopupMsg/btnOK");
    EXPECT_TRUE(Says(KZPDataManager::GetPopupMessage("notEnoughSP")));
    Tap("PopupMsg/btnOK");
    // Its OK opens the shop's page of SP.
    UntilShown("Shop");
    EXPECT_EQ(KZPPanelManager::inst().GetPanel<KZPPanelShop>(eKZPPanel::Shop)->m_iCurTab, 4);
    // None of the three refusals so far reached the server.
    EXPECT_EQ(server.CountCalls(eKZPMessage::BuildingUpgrade), 0);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Club);
    UntilShown("upgrades/6");
    UntilQuiet();

    // Exactly the price, so the upgrade must pass at equality and leave both SP and permits at 0.
    Inventory(1, 9000);
    Tap("upgrades/0/btnUpgrade");
    UntilShown("PopupMsg/btnOK");
    EXPECT_TRUE(Says("This uses 1 × Building Permit. Go ahead?"));
    Tap("PopupMsg/btnOK");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::BuildingUpgrade), 1);
    EXPECT_EQ(RowOf(1).m_lblState1->Text(), Upgrade("stateExpansionProgress"));
    EXPECT_EQ(KZPClubManager::inst().GetSP(), 0);
    EXPECT_EQ(KZPClubManager::inst().GetInvenCount(201), 0);
}

// Starts from office level 1, where the upgrade needs no permit, unlike the one to level 4. With
// no permit to spend, no confirmation box may appear.
TEST_F(BuildingRows, AnUpgradeWithoutPermitsIsSentWithoutAsking) {
    Inventory(0, 100000);
    Show(1, {});
    Tap("upgrades/0/btnUpgrade");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::BuildingUpgrade), 1);
    EXPECT_TRUE(FindTargets("PopupMsg/btnOK").empty());
    EXPECT_EQ(RowOf(1).m_lblState1->Text(), Upgrade("stateExpansionProgress"));
}

TEST_F(BuildingRows, ACountdownEndsInTheFinishedStateWhateverTheRedraws) {
    Show(10, {{3, 5, 1, 90}});
    // The second redraw must not add a second countdown. After 30 seconds just under 60 remain,
    // hence the 59; two countdowns ticking together would have left about 30.
    Show(10, {{3, 5, 1, 90}});
    RunFor(30);
    const std::string left = RowOf(3).m_lblState2->Text();
    EXPECT_NE(left.find(KZPDataManager::GetString("label", "timeRemaining")), std::string::npos) << left;
    EXPECT_NE(left.find("59"), std::string::npos) << left;
    // Brings the total to 91 seconds, just past the 90 of the build.
    RunFor(61);
    EXPECT_EQ(RowOf(3).m_lblState1->Text(), Upgrade("stateExpansionComplete"));
    EXPECT_TRUE(RowOf(3).m_btnComplete->IsEnabled());
    EXPECT_EQ(server.CountCalls(eKZPMessage::BuildingUpgradeComplete), 0) << "only the player completes it";
}

TEST_F(BuildingRows, AnUpgradeBehindARewardCountdownShowsOnlyItsOwnTime) {
    Show(10, {{2, 5, 0, 0, 1, 7000}});
    // The upgrade takes over the row while the reward's countdown is running. After 61 seconds the
    // build is done but the reward still has over 6900 to go, so a leftover countdown would still
    // be writing into the second label.
    Show(10, {{2, 5, 1, 60, 1, 7000}});
    RunFor(61);
    EXPECT_EQ(RowOf(2).m_lblState1->Text(), Upgrade("stateExpansionComplete"));
    EXPECT_EQ(RowOf(2).m_lblState2->Text(), "") << "the reward's countdown no longer writes its time";
}

} // namespace
} // namespace prxm2
