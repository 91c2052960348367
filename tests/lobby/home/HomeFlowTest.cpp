// Home with stand-ins for the screens and popups around it.

#include "club/KZPClubManager.h"
#include "lobby/bar/KZPCtrlStateBar.h"
#include "lobby/home/KZPPanelHome.h"
#include "net/KZPWebServer.h"
#include "standins/server/Answer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// Puts bare placeholders in the managers' lists, so that moving between screens and the order of
// popups can be tested without the real ones. Changes made to the server or to the club's local
// data are picked up by Home through Refresh.
class HomeFlow : public SignedInTest {
protected:
    static KZPPanelHome& Screen() { return *KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home); }
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }

    // Takes over the screen's slot in the manager, replacing whatever was registered there. The
    // plain KZPPanel is enough to be navigated to.
    void StandIn(eKZPPanel screen) {
        KZPPanelManager::inst().m_pnlList[Index(screen)] =
            Load(R"(<Panel hidden="true" component="KZPPanel"/>)").Require<KZPPanel>();
    }

    // Returns the control because the test plays the popup's part itself: it shows and hides it to
    // steer what Home does next.
    KZPCtrl& StandIn(eCtrl id) {
        auto& control = Load(R"(<Panel hidden="true" component="KZPCtrlPopup"/>)").Require<KZPCtrl>();
        KZPCtrlManager::inst().m_ctrlList[Index(id)] = control;
        return control;
    }

    void GoTo(eKZPPanel screen) {
        KZPPanelManager::inst().SetCurPanel(screen);
        RunFor(0.3);
        UntilQuiet();
    }

    void Sql(const std::string& script) {
        server.Game().Edit([&](server::World& world) { world.db.RunScript(script); });
    }

    // Adds a row for the user's club on the server. Home learns of it at the next Refresh, and the
    // row stays there until something removes it.
    void Raise(eKZPMSGClubAlarm alarm) {
        Sql(Format("INSERT INTO alarm VALUES ({0}, {1})", KZPClubManager::inst().GetClubID(),
                   static_cast<int>(alarm)));
    }

    /// A new club record, which makes Home ask for its alarms again.
    void Refresh() {
        KZPWebServer::inst().RequestMyClubInfo();
        RunFor(0.5);
    }
};

TEST_F(HomeFlow, EveryButtonLeadsToItsScreenOnceThatIsRegistered) {
    using enum eKZPPanel;
    struct Case {
        const char* button;
        eKZPPanel screen;
        // True for buttons inside the menu, which must be opened with btnMenu before they can be
        // tapped.
        bool isFolded = false;
    };
    const Case cases[] = {{"btnArcade", MatchArcade},
                          {"btnNational", MatchAMatch},
                          {"btnLeague", MatchNimbraLeague},
                          {"btnRanking", MatchWorldRaking},
                          {"btnSquad", Squad},
                          {"btnPlayers", Player},
                          {"btnShop", Shop},
                          {"btnMail", Mail},
                          {"btnOption", Option},
                          {"btnClub", Club, true},
                          {"btnMarket", TransferMarket, true},
                          {"btnCollection", Collection, true},
                          {"btnMission", Mission, true},
                          {"btnInventory", Inventory, true},
                          {"btnFriend", Friend, true},
                          {"btnAssociation", Assosiation, true},
                          {"btnHistory", History, true}};
    KZPPanelManager& screens = KZPPanelManager::inst();
    // With no Mail screen registered, its button must be disabled. Home is left and shown again so
    // that it checks its buttons anew, which needs some other screen to go to, here Squad.
    screens.m_pnlList[Index(Mail)] = nullptr;
    StandIn(Squad);
    GoTo(Squad);
    GoTo(Home);
    EXPECT_FALSE(IsTappable("btnMail"));

    for (const Case& each : cases)
        StandIn(each.screen);
    GoTo(Squad);
    for (const auto& [button, screen, isFolded] : cases) {
        GoTo(Home);
        // The menu must be folded again on each return, even after a round that opened it.
        EXPECT_FALSE(IsShown("unfolded"));
        // Set again after each showing of Home, so no round meets a league marked as not yet
        // begun.
        KZPClubManager::inst().SetNimbraLeagueNotYet(false);
        if (isFolded)
            TapWhenReady("btnMenu");
        TapWhenReady(button);
        EXPECT_EQ(screens.GetCurPanel(), screen) << button;
    }
    // Seventeen buttons are pressed, yet only one such call goes out.
    EXPECT_EQ(server.CountCalls(eKZPMessage::MissionTutorialClear), 1);
}

TEST_F(HomeFlow, ANoticeIsDisabledWithoutItsScreenAndReturnsAfterBeingClosed) {
    // Without the market screen the notice still appears, but its open button leads nowhere and is
    // disabled. Closing it hides it for now: the alarm row is still on the server, so the next
    // Refresh brings the notice back.
    KZPPanelManager::inst().m_pnlList[Index(eKZPPanel::TransferMarket)] = nullptr;
    Raise(eKZPMSGClubAlarm::Exchange);
    Refresh();
    EXPECT_FALSE(IsTappable("newMarket/btnOpen"));
    Tap("newMarket/btnClose");
    EXPECT_FALSE(IsShown("newMarket"));

    StandIn(eKZPPanel::TransferMarket);
    Refresh();
    Tap("newMarket/btnOpen");
    EXPECT_EQ(KZPPanelManager::inst().GetCurPanel(), eKZPPanel::TransferMarket);
}

TEST_F(HomeFlow, TheFirstBusyBuildingDecidesTheNotice) {
    using enum eKZPMSGBuilding;
    struct Case {
        int upgrading, buildCool, rewardCool;
        bool upgradeNotice, rewardNotice;
        bool stadiumEarning = false;
    };
    // Building 3 may be under construction, building 5 earns a reward, and building 2 may be counting down to
    // one: a construction goes before any reward.
    const Case cases[] = {{1, 0, 0, true, false},       {0, 0, 0, false, true},
                          {1, 120, 0, false, false},    {0, 0, 60, false, false},
                          {1, 0, 0, true, false, true}, {0, 0, 0, false, false, true}};
    for (const Case& each : cases) {
        const CBuildingList& buildings = *KZPClubManager::inst().cBuildingList;
        // Clears all buildings first, so neither the last case nor the club's own starting state
        // can decide the notice.
        for (const auto& building : buildings) {
            building->Set(Build, 0);
            building->Set(Reward, 0);
        }
        // The list counts from 0, so building 3 is at index 2, building 5 at 4 and building 2 at
        // 1.
        buildings[2]->Set(Build, each.upgrading);
        buildings[2]->Set(BuildCool, each.buildCool);
        buildings[4]->Set(Reward, 1);
        buildings[4]->Set(RewardCool, each.rewardCool);
        // Building 2 has an hour to go and comes before building 5. In the last case it is
        // therefore the first busy one, and its countdown keeps building 5's finished reward from
        // being announced. In the case before it, building 3's finished construction still wins
        // over that countdown.
        buildings[1]->Set(Reward, each.stadiumEarning ? 1 : 0);
        buildings[1]->Set(RewardCool, 3600);
        Refresh();
        EXPECT_EQ(IsShown("compUpgrade"), each.upgradeNotice);
        EXPECT_EQ(IsShown("compReward"), each.rewardNotice);
        // The menu's building badge is lit when either notice is, and dark while the deciding
        // building is still counting down.
        EXPECT_EQ(
            Screen().m_ctrlContext->m_sprNewAlarm[Index(KZPCtrlContextMenu::eBadge::Building)]->IsActive(),
            each.upgradeNotice || each.rewardNotice);
    }
}

TEST_F(HomeFlow, SeasonResultsComeOneAfterAnotherAndOnlyOnce) {
    KZPCtrl& league = StandIn(eCtrl::PopupNBLeagueResult);
    KZPCtrl& ranking = StandIn(eCtrl::PopupLeagueResult);
    KZPPanelHome& home = Screen();
    home.links.showLeagueResult = [&](const auto&) { league.Show(); };
    home.links.showWorldRankingResult = [&](const auto&) { ranking.Show(); };
    // A new club may have a card to register already; the notice must first go.
    bool registrable = false;
    // Captured by reference, so setting the variable later changes the answer Home gets without
    // replacing the link again.
    home.links.canRegisterCollection = [&] { return registrable; };
    Refresh();
    ASSERT_FALSE(IsShown("newRegister"));
    registrable = true;
    // Both results wait at the same moment, along with a card to register, so only Home's own
    // order decides which comes first.
    home.cNimbraLeagueNewSeason = std::make_shared<CNimbraLeagueNewSeason>();
    home.cWorldRankingNewSeason = std::make_shared<CWorldRankingNewSeason>();

    Refresh();
    EXPECT_TRUE(league.IsShown() && !ranking.IsShown());
    league.Hide();
    // Home goes on to the next one only after it sees that the popup is gone, which takes a frame
    // or so.
    Frames(2);
    EXPECT_TRUE(ranking.IsShown() && !IsShown("newRegister"));
    ranking.Hide();
    Frames(2);
    EXPECT_TRUE(IsShown("newRegister"));

    // Both results were used up when shown, so a further club record must not bring them back.
    Refresh();
    EXPECT_FALSE(league.IsShown() || ranking.IsShown());
}

TEST_F(HomeFlow, ASeasonsEndAskedForTwiceIsShownOnce) {
    int shown = 0;
    // Counts the showings and opens nothing, so no popup is left up to hold back a second one.
    Screen().links.showLeagueResult = [&](const auto&) { ++shown; };
    CNimbraLeagueNewSeason season;
    season.param = {"2026", "9", "1", "1", "3"};
    // Built once, so both replies carry the same season. The server is not reached, and this body
    // is given as the answer.
    const std::string body = server::Answer().With(season).ToJson(eKZPMessage::NimbraLeagueNewSeasonAlarm);
    for (int reply = 0; reply < 2; ++reply) {
        server.Spoil(eKZPMessage::NimbraLeagueNewSeasonAlarm, {.reachesServer = false, .body = body});
        KZPWebServer::inst().RequestNimbraLeagueNewSeasonAlarm();
        UntilQuiet();
        // Gives Home the occasion to show what the reply left waiting. Without it in both rounds,
        // a repeated result could go unnoticed.
        Refresh();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(HomeFlow, TheBoxesOfRunningSeasonsAreReadableInEveryLanguage) {
    CHomeNimbraLeagueInfo league;
    CHomeWorldRankingInfo ranking;
    CHomeTournamentInfoList tournaments;
    tournaments.rows.push_back(std::make_shared<CHomeTournamentInfo>());
    league.param = {"2026", "1", "0", "1", "1", "12", "10", "14", "9", "3", "2"};
    ranking.param = {"2026", "1", "0", "1", "9", "2", "4", "1480", "1620", "12345", "3"};
    tournaments[0]->Set(eKZPMSGHomeTournamentInfo::Open, 2);
    tournaments[0]->Set(eKZPMSGHomeTournamentInfo::Round, 16);
    for (int language = 0; language < 6; ++language) {
        // The key comes before the checks, so the first language looked at is the one after the
        // language the test starts in.
        PressKey(Key::F4);
        RunFor(0.5);
        // The same data is set again after each change, so the boxes are filled in the new
        // language.
        Screen().SetMatchInfo(ranking, league, tournaments);
        for (const char* box : {"boxLeague", "boxRanking", "boxTournament"}) {
            // The boxes are waited for one at a time, and the labels are checked while each one is
            // on screen.
            UntilShown(box);
            RunFor(0.3);
            EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
        }
    }
}

TEST_F(HomeFlow, TheBarShowsTheGroupsOfEachScreen) {
    auto& bar = KZPCtrlManager::inst().GetCtrl<KZPCtrlStateBar>(eCtrl::StateBar);
    // Values with many digits make the bar's labels long, which is what the check for unreadable
    // ones needs.
    Sql("UPDATE club SET GP = 999999, SP = 99999999, TP = 99999, MP = 190, CP = 45");
    Refresh();
    for (const eKZPPanel screen :
         {eKZPPanel::Shop, eKZPPanel::MatchArcade, eKZPPanel::Mail, eKZPPanel::Squad}) {
        StandIn(screen);
        GoTo(screen);
        RunFor(8);
        // TP shows on Shop and Mail, the auto group on MatchArcade alone, and Squad has neither.
        EXPECT_EQ(bar.m_trmTP->IsShown(), screen == eKZPPanel::Shop || screen == eKZPPanel::Mail);
        EXPECT_EQ(bar.m_trmAuto->IsShown(), screen == eKZPPanel::MatchArcade);
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    }
    // The last screen is Squad, where TP is hidden, but its label still holds the club's value
    // with the thousands separated.
    EXPECT_EQ(bar.m_lblTPoint->Text(), "99,999");
}

} // namespace
} // namespace prxm2
