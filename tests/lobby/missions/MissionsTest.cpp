/*
 * Follows missions from a deed on the server to the rows, badges and reward mails of the mission
 * screen. Do and Sql change the server behind the client's back, so the screen learns of it only
 * when a list is asked for, by Open, by a change of tab or after a reward. Rows carry the
 * mission's number as their object name, which serves both for tap targets and for reading the
 * order. Some tests also look into the server's tables, to see what the screen alone cannot tell.
 */
#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "lobby/missions/KZPCtrlItemMission.h"
#include "lobby/missions/KZPPanelMission.h"
#include "standins/server/Deeds.h"
#include "standins/server/features/Mail.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;
using server::Deed;

// From the shipped table: daily 1 asks for 3 matches and pays 3000 SP; chain 1 starts with 1001 (a match,
// 20 GP) and 1002 (5 matches, 5 breakthrough gems).
constexpr int kPlayDaily = 1;

class Missions : public SignedInTest {
protected:
    static KZPPanelMission& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMission>(eKZPPanel::Mission);
    }

    // Reports the deed for the signed-in club, as if it had been done in play. One report can move
    // several missions on, in different tabs.
    void Do(Deed deed, int amount = 1) {
        server.Game().Edit([&](server::World& world) {
            server::Report(world, KZPClubManager::inst().GetClubID(), deed, amount);
        });
    }

    // The club's number is the only value bound, so the statement must have exactly one parameter
    // for it.
    void Sql(const std::string& sql) {
        server.Game().Edit(
            [&](server::World& world) { world.db.Run(sql, {KZPClubManager::inst().GetClubID()}); });
    }

    void Settle() {
        UntilQuiet();
        RunFor(0.3);
    }

    // Goes through the menu as a player would; the daily tab is the one first shown.
    void Open() {
        TapWhenReady("btnMenu");
        TapWhenReady("btnMission");
        UntilShown("Mission");
        Settle();
    }

    void TapTab(int tab) {
        Tap(Format("Mission/btnTab{0}", tab));
        Settle();
    }

    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const KZPCtrlItemMission* row : Screen().Rows())
            names.push_back(row->GetObject().Name());
        return names;
    }

    static KZPCtrlItemMission& Row(int id) {
        Object* row = Screen().m_ctrlView->GetListItem(id);
        // A missing row fails the test with its number, where using the null pointer would crash.
        if (!row)
            throw DataError(Format("no row {0}", id));
        return row->Require<KZPCtrlItemMission>();
    }

    // Tells whether the tab carries its mark for a reward that waits to be collected.
    static bool Badge(KZPPanelMission::eTab tab) {
        return Screen().m_tabIcon[static_cast<size_t>(tab)]->IsActive();
    }
    static bool Says(const std::string& text) { return !FindTargets(Format("\"{0}\"", text)).empty(); }

    // Counts mails with the title of a mission reward only, so other mails holding the same item
    // do not disturb the number.
    int Mails(int item) {
        int count = 0;
        server.Game().Edit([&](server::World& world) {
            count = world.db.Int("SELECT count(*) FROM mail WHERE ClubID = ? AND ItemID = ? AND Title = ?",
                                 {KZPClubManager::inst().GetClubID(), item,
                                  static_cast<int>(server::MailTitle::MissionReward)});
        });
        return count;
    }
};

TEST_F(Missions, ADailyMissionShowsItsProgressAndItsRewardIsCollectedOnce) {
    Do(Deed::MatchPlayed, 2);
    Open();
    ASSERT_EQ(Listed().size(), 9u) << "the daily tab comes first";
    KZPCtrlItemMission& row = Row(kPlayDaily);
    EXPECT_EQ(row.m_lblDetail->Text(), "(2/3)");
    EXPECT_EQ(row.m_lblProgress->Text(), "In progress");
    EXPECT_FALSE(IsTappable(Format("Mission/{0}/btnReward", kPlayDaily)));
    EXPECT_EQ(row.m_lblReward->Text(), KZPColorManager::inst().SetColor(eCLR::SP, "3000 SP"));
    EXPECT_FALSE(Badge(KZPPanelMission::eTab::Daily));
    EXPECT_TRUE(Badge(KZPPanelMission::eTab::Achieve)) << "a match reaches the first achievement";

    // The third match completes the mission, 3 of 3. Going to another tab and back brings the new
    // state to the screen.
    Do(Deed::MatchPlayed);
    TapTab(2);
    TapTab(1);
    EXPECT_TRUE(Badge(KZPPanelMission::eTab::Daily));
    EXPECT_EQ(Row(kPlayDaily).m_lblProgress->Text(), "Collect");
    // Noted after the change of tabs, so that only the request following the reward is counted.
    const int lists = server.CountCalls(MissionDailyList);
    Tap(Format("Mission/{0}/btnReward", kPlayDaily));
    ASSERT_TRUE(RunUntil([] { return Says("3000 SP received. (Missions)"); }, 10));
    Settle();
    EXPECT_EQ(Row(kPlayDaily).m_lblProgress->Text(), "Complete");
    EXPECT_FALSE(IsTappable(Format("Mission/{0}/btnReward", kPlayDaily)));
    EXPECT_FALSE(Badge(KZPPanelMission::eTab::Daily));
    EXPECT_EQ(Mails(2), 1) << "the reward comes by mail";
    EXPECT_EQ(server.CountCalls(MissionDailyList), lists + 1) << "asked again after the reward";
}

TEST_F(Missions, AnAchievementRowMovesOnToTheNextMissionOfItsChainInPlace) {
    // One match serves two missions of the chain: it completes 1001 with 1/1 and already counts as
    // 1/5 for 1002.
    Do(Deed::MatchPlayed);
    Open();
    TapTab(2);
    ASSERT_EQ(Listed().size(), 11u) << "a row for each chain";
    EXPECT_EQ(Listed().front(), "1001");
    EXPECT_EQ(Row(1001).m_lblDetail->Text(), "(1/1)");
    // The address is kept to show that the row is reused. A row built anew for 1002 would fail the
    // comparison below.
    const KZPCtrlItemMission* first = &Row(1001);
    Tap("Mission/1001/btnReward");
    Settle();
    ASSERT_EQ(server.CountCalls(MissionComplete), 1);
    // One list came with the tab and one after the reward.
    ASSERT_EQ(server.CountCalls(MissionList), 2);
    EXPECT_EQ(Screen().m_ctrlView->GetListItem(1001), nullptr);
    EXPECT_EQ(&Row(1002), first) << "the same row, renamed";
    EXPECT_EQ(Row(1002).m_lblDetail->Text(), "(1/5)");
    EXPECT_EQ(Listed().front(), "1002");
    EXPECT_EQ(Mails(1), 1);
    // Nothing is left to collect, so the club's mission alarm is cleared.
    EXPECT_EQ(KZPClubManager::inst().m_cMyAlram->Int(eKZPMSGClubAlarm::Mission), 0);
}

// The daily list that comes first knows nothing of the other tabs, so it must not clear the alarm that an
// achievement to collect has raised.
TEST_F(Missions, OpeningTheScreenKeepsTheAlarmOfARewardThatIsWaiting) {
    Do(Deed::MatchPlayed);
    Open();
    EXPECT_TRUE(Badge(KZPPanelMission::eTab::Achieve));
    int alarms = 0;
    // The alarm is read from the server's table, where a clearing call from the client would have
    // removed it.
    server.Game().Edit([&](server::World& world) {
        alarms =
            world.db.Int("SELECT count(*) FROM alarm WHERE club = ? AND position = ?",
                         {KZPClubManager::inst().GetClubID(), static_cast<int>(eKZPMSGClubAlarm::Mission)});
    });
    EXPECT_EQ(alarms, 1);
}

// A tutorial mission reported from elsewhere brings the tutorial list while another tab is shown: it goes to
// its own tab's badge and leaves the rows shown alone.
TEST_F(Missions, AListOfAnotherTabLeavesTheShownRowsAndMarksItsOwnTab) {
    Open();
    TapTab(2);
    const std::vector<std::string> shown = Listed();
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(Badge(KZPPanelMission::eTab::Tutorial));
    // Sent without touching the tabs, so the list that follows belongs to a tab that is not shown.
    KZPWebServer::inst().RequestMissionTutorialClear(100'001);
    Settle();
    EXPECT_EQ(server.CountCalls(MissionTutorialList), 1);
    EXPECT_EQ(Listed(), shown);
    EXPECT_TRUE(Badge(KZPPanelMission::eTab::Tutorial));

    TapTab(3);
    // The mission reported above is now ready. Collecting its reward, the only one waiting here,
    // must also take the badge off.
    EXPECT_EQ(Row(100'001).m_lblProgress->Text(), "Collect");
    Tap("Mission/100001/btnReward");
    Settle();
    EXPECT_EQ(Row(100'001).m_lblProgress->Text(), "Complete");
    EXPECT_FALSE(Badge(KZPPanelMission::eTab::Tutorial));
}

TEST_F(Missions, TheTutorialTabLocksOnceEveryTutorialRewardIsCollected) {
    // The recursive query counts from 100001 and adds 1 while the number is below 100016, which
    // gives 16 rows, all marked complete for the club bound as ?1. It has to run before Open, so
    // that the first data the screen gets already locks the tab.
    Sql("INSERT INTO tutorial_mission (club, ID, Complete) SELECT ?1, ID, 1 FROM (WITH RECURSIVE n(ID) AS "
        "(SELECT 100001 UNION ALL SELECT ID + 1 FROM n WHERE ID < 100016) SELECT ID FROM n)");
    Open();
    EXPECT_FALSE(Screen().m_tabTutorial->enable);
    EXPECT_FALSE(IsTappable("Mission/btnTab3"));
}

} // namespace
} // namespace prxm2
