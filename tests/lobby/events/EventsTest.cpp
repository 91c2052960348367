/*
 * Runs the event window against an in-process server. A test changes the server's rows or reports
 * deeds, opens the window, then checks its badges, list rows and labels, and counts the reward
 * mails in the server's database. Changes made before Open are there when the window asks for its
 * data, while a later change needs a new request, such as RequestBingoInfo, to reach a window
 * already open. The last suite needs neither window nor server: it hands built boards straight to
 * CompleteLines.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/widgets/Label.h"
#include "lobby/events/KZPCtrlEventBingo.h"
#include "lobby/events/KZPCtrlEventCharge.h"
#include "lobby/events/KZPCtrlEventCollect.h"
#include "lobby/events/KZPCtrlEventDaily.h"
#include "lobby/events/KZPCtrlItemDaily.h"
#include "lobby/events/KZPCtrlItemEventCharge.h"
#include "lobby/events/KZPCtrlPopupEvent.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using eTab = KZPCtrlPopupEvent::eTab;

/// A new club, whose first login is day 1 of its attendance and whose events all run. Signing in opened the
/// event window once, and closed it.
class EventWindow : public SignedInTest {
protected:
    static KZPCtrlPopupEvent& Window() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEvent>(eCtrl::PopupEvent);
    }
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static bool Badge(eTab tab) { return Window().m_trmNoticeIcon[static_cast<int>(tab)]->IsActive(); }
    static std::string Text(const Ref<Label>& label) { return label->Text(); }

    // Waits for the daily-charge data in particular, then for the traffic to settle, so that the
    // checks that follow do not read a half-filled window.
    void Open() {
        Window().SetPopup();
        RunUntil([] { return Window().m_bReceiveData[static_cast<int>(eTab::DailyCharge)]; });
        UntilQuiet();
        RunFor(0.5);
    }
    void Sql(std::string_view sql) {
        server.Game().Edit([&](server::World& world) { world.db.Run(sql, {}); });
    }
    // The amount goes to the server in one report, so a single call can stand for three matches or
    // for 150 GP.
    void Do(server::Deed deed, int amount = 1) {
        server.Game().Edit([&](server::World& world) {
            server::Report(world, KZPClubManager::inst().GetClubID(), deed, amount);
        });
    }
    // The quotes make the target the visible text itself instead of an object's path. A toast that
    // does not come within the limit gives false, not a failure, so callers must check the result.
    bool Toasted(const std::string& text) {
        return RunUntil([&] { return !FindTargets(Format("\"{0}\"", text)).empty(); }, 10);
    }
    // Counts over the whole table, with no filter by club, so the totals in the tests are absolute
    // and include the attendance mail that signing in on day 1 has already brought.
    int Mails() {
        int count = 0;
        server.Game().Edit([&](server::World& world) {
            count = world.db.Int("SELECT count(*) FROM mail WHERE Title >= 500");
        });
        return count;
    }
    // The day number is used directly as the list index, so Day(1) is the first day. The charge
    // rows further down start at 0 instead.
    static const KZPCtrlItemDaily& Day(int day) {
        return Window().m_ctrlDaily->m_ctrlDailyView->GetListItem(day)->Require<KZPCtrlItemDaily>();
    }
};

TEST_F(EventWindow, TheDaysRewardIsNewOnlyInTheOpeningThatReadsIt) {
    Open();
    EXPECT_FALSE(Badge(eTab::Daily)) << "signing in opened the window, which read the new day";
    EXPECT_EQ(Day(1).m_sprCheckMark->GetObject().look.alpha, 1);
    EXPECT_TRUE(Day(1).itemType[1]->IsActive()) << "the current day's look";
    EXPECT_EQ(Day(2).m_sprCheckMark->GetObject().look.alpha, 0);
    EXPECT_EQ(Text(Day(1).m_lblName), "3000 SP");
    EXPECT_EQ(Text(Day(2).m_lblName), "Auto-play Ticket x2");
    EXPECT_EQ(Text(Window().m_ctrlDaily->m_lblFinalName), "S Player Card");

    // The clock must move before the restart, so that the new sign-in falls on day 2 and has that
    // day's reward sent.
    server.AdvanceClock(24 * 3600);
    Start();
    UntilShown("PopupEvent/btnClose");
    UntilQuiet();
    RunFor(0.5);
    EXPECT_TRUE(Badge(eTab::Daily));
    EXPECT_TRUE(KZPCtrlPopupEvent::mProgress);
    EXPECT_TRUE(Day(2).m_sprReward->GetObject().IsActive()) << "day 2's reward has just been sent";
    // In the opening that brings the reward, day 2 shows the reward itself and its check mark
    // stays transparent. The mark turns opaque only in the next opening, checked at the end.
    EXPECT_EQ(Day(2).m_sprCheckMark->GetObject().look.alpha, 0);
    EXPECT_EQ(Day(1).m_sprCheckMark->GetObject().look.alpha, 1);
    // One attendance mail for each of the two days.
    EXPECT_EQ(Mails(), 2);
    Tap("PopupEvent/btnClose");
    Open();
    EXPECT_FALSE(Badge(eTab::Daily)) << "the flag was read once";
    EXPECT_EQ(Day(2).m_sprCheckMark->GetObject().look.alpha, 1);
}

TEST_F(EventWindow, AnEventThatIsOffKeepsItsTabHidden) {
    // The bingo's kind has the same number as its tab, 1. The row must change before Open, as the
    // window decides there which tabs to show.
    Sql("UPDATE event_period SET running = 0 WHERE kind = 1");
    Open();
    EXPECT_TRUE(IsShown("PopupEvent/btnEventTab0"));
    EXPECT_FALSE(IsShown("PopupEvent/btnEventTab1")) << "the bingo is off";
    EXPECT_TRUE(IsShown("PopupEvent/btnEventTab2"));
    EXPECT_TRUE(IsShown("PopupEvent/btnEventTab4"));
    EXPECT_TRUE(Window().m_ctrlDaily->GetObject().IsShown()) << "tab 0 opens first";
}

// The table holds only the start of an event, so the end is set through it: 28 days before one
// hour past the test's start. With the event's 28 days added again, the end falls 3600 seconds
// after kStartTime, which is what left() counts down to.
TEST_F(EventWindow, CountdownsCountFromTheReplyThatSetThem) {
    // The bingo ends an hour after the test's start.
    Sql("UPDATE event_period SET starts_at = 1772452800 + 3600 - 28 * 86400 WHERE kind = 1");
    // Read from the server's clock at each call, so the time spent opening and tapping is already
    // taken off.
    const auto left = [&] { return static_cast<float>(InProcessServer::kStartTime + 3600 - server.Now()); };
    Open();
    Tap("PopupEvent/btnEventTab1");
    RunFor(0.5);
    const auto tab = static_cast<int>(eTab::Bingo);
    EXPECT_NEAR(Window().m_fCool[tab], left(), 2);
    EXPECT_TRUE(Text(Window().m_lblProgress[tab]).starts_with("In progress: 59 min"));

    RunFor(60);
    EXPECT_NEAR(Window().m_fCool[tab], left(), 2);
    EXPECT_TRUE(Text(Window().m_lblProgress[tab]).starts_with("In progress: 58 min"));

    // A minute later the board is asked for again: its countdown starts from its own arrival.
    KZPWebServer::inst().RequestBingoInfo();
    // By now over a minute has passed since the first reply. A countdown still measured from that
    // one would be off by more than the 2 seconds allowed here.
    UntilQuiet();
    EXPECT_NEAR(Window().m_ctrlBingo->m_fCool, left(), 2);
    EXPECT_NEAR(Window().m_fCool[tab], left(), 2);
}

TEST_F(EventWindow, ABingoLineIsClaimedOnceItsFiveSquaresAreFilled) {
    // Squares are numbered row by row, five to a row, so steps of 6 run down the diagonal. These
    // are four of its five squares, which leaves the line one short.
    Sql("UPDATE bingo_cell SET Complete = 1 WHERE cell IN (0, 6, 12, 18)");
    Open();
    Tap("PopupEvent/btnEventTab1");
    RunFor(0.5);
    EXPECT_FALSE(Window().m_ctrlBingo->m_btnReward->IsEnabled());
    EXPECT_FALSE(Badge(eTab::Bingo));

    Sql("UPDATE bingo_cell SET Complete = 1 WHERE cell = 24");
    // The window is already open, so the fifth square reaches it only through this new request.
    KZPWebServer::inst().RequestBingoInfo();
    UntilQuiet();
    EXPECT_TRUE(Badge(eTab::Bingo));
    EXPECT_TRUE(Window().m_ctrlBingo->m_objLines[10]->IsActive());
    EXPECT_FALSE(Window().m_ctrlBingo->m_objLines[0]->IsActive());
    // The label counts claims and not board lines: the diagonal is line index 10, but it is the
    // first to be claimed. After the claim the label moves on to 2, with the button disabled until
    // another line is complete.
    EXPECT_EQ(Text(Window().m_ctrlBingo->m_lblCompleteCount), "[Line 1] Claim");
    TapWhenReady("PopupEvent/btnReward");
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("receiveMail")));
    UntilQuiet();
    EXPECT_EQ(Mails(), 2) << "the day's attendance and the line";
    EXPECT_FALSE(Window().m_ctrlBingo->m_btnReward->IsEnabled());
    EXPECT_EQ(Text(Window().m_ctrlBingo->m_lblCompleteCount), "[Line 2] Claim");
    EXPECT_FALSE(Badge(eTab::Bingo));
}

TEST_F(EventWindow, AChargeStepIsClaimableOnceItsNeedIsMet) {
    // 150 GP passes the first step's 100 but not the second step's need, and the same spending
    // also counts as a day for the daily-charge tab.
    Do(server::Deed::GPSpent, 150);
    Open();
    EXPECT_TRUE(Badge(eTab::AccumCharge));
    EXPECT_TRUE(Badge(eTab::DailyCharge)) << "one day of charging";
    Tap("PopupEvent/btnEventTab4");
    RunFor(0.5);
    auto& pane = *Window().m_ctrlAccumCharge;
    EXPECT_EQ(Text(pane.m_lblCount), "GP charged: 150");
    // Finds the row anew at each call, so the checks after the claim read the list as it then
    // stands.
    const auto row = [&](int line) -> KZPCtrlItemEventCharge& {
        return pane.m_ctrlView->GetListItem(line)->Require<KZPCtrlItemEventCharge>();
    };
    EXPECT_EQ(Text(row(0).m_lblLine), "100 GP");
    EXPECT_TRUE(row(0).m_btnReward->IsEnabled());
    EXPECT_FALSE(row(1).m_btnReward->IsEnabled());

    Tap("PopupEvent/AccumCharge/0/btnReward");
    EXPECT_TRUE(Toasted(KZPDataManager::GetClientMessage("receiveMail")));
    UntilQuiet();
    EXPECT_EQ(Text(row(0).m_lblButtonTitle), "Complete");
    EXPECT_FALSE(row(0).m_btnReward->IsEnabled());
    EXPECT_FALSE(Badge(eTab::AccumCharge));
    EXPECT_EQ(Mails(), 1 + 3) << "the attendance, and the three rewards of the step";
}

TEST_F(EventWindow, TenPointsBuyAnExchangeAndTheRankingOpens) {
    // Three matches played and two won come to 25 points. At ten points each that is two
    // exchanges, 25 to 15 to 5, and the 5 left over cannot buy a third.
    Do(server::Deed::MatchPlayed, 3);
    Do(server::Deed::MatchWon, 2);
    Open();
    Tap("PopupEvent/btnEventTab2");
    RunFor(0.5);
    auto& pane = *Window().m_ctrlCollect;
    EXPECT_EQ(Text(pane.m_lblCount), "Exchange x2");
    EXPECT_EQ(Text(pane.m_lblCurrentCount), "25");
    EXPECT_FALSE(pane.m_btnGetReward->IsEnabled()) << "the event still runs";

    // Each exchange opens the box of what it brought, which closes once its skip text shows.
    const auto exchange = [this] {
        Tap("PopupEvent/btnExchange");
        UntilQuiet();
        // A failed ASSERT leaves only this lambda, not the test, so the checks after exchange()
        // still run.
        ASSERT_TRUE(IsShown("PopupEventBox3D"));
        ASSERT_TRUE(RunUntil([] { return IsShown("PopupEventBox3D/lblSkip"); }, 5));
        Tap("PopupEventBox3D/btnExit");
        UntilQuiet();
    };
    exchange();
    EXPECT_EQ(Text(pane.m_lblCurrentCount), "15");
    exchange();
    EXPECT_EQ(Text(pane.m_lblCurrentCount), "5");
    EXPECT_FALSE(pane.m_btnExchange->IsEnabled());

    Tap("PopupEvent/btnMyRank");
    UntilShown("PopupEventMyRank");
    UntilQuiet();
    EXPECT_TRUE(IsShown(Format("PopupEventMyRank/{0}", KZPClubManager::inst().GetClubID())));
}

TEST(BingoLines, FiveFilledSquaresInARowColumnOrDiagonalCompleteALine) {
    const auto board = [](std::initializer_list<int> filled) {
        CBingoPlayerList players;
        // The position in the list is the square's number. The board has 25 squares, so 30 rows
        // leave five that belong to no line.
        for (int cell = 0; cell < 30; ++cell) {
            auto row = std::make_shared<CBingoPlayer>();
            row->Set(eKZPMSGBingoPlayer::Complete,
                     std::find(filled.begin(), filled.end(), cell) != filled.end());
            players.rows.push_back(std::move(row));
        }
        return KZPCtrlEventBingo::CompleteLines(players);
    };
    struct Case {
        std::initializer_list<int> filled;
        std::vector<int> complete;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, {0}},
        {{0, 6, 12, 18, 24}, {10}},
        {{4, 8, 12, 16, 20}, {11}},
        {{2, 7, 12, 17, 22, 10, 11, 13, 14}, {2, 7}},
        {{12}, {}},
        {{0, 1, 2, 3, 25, 26}, {}}, // squares past the board count for nothing
    };
    for (const Case& each : cases) {
        const auto lines = board(each.filled);
        std::vector<int> complete;
        // Lines are gathered in rising order, so the expected lists must be written in rising
        // order too.
        for (int line = 0; line < KZPCtrlEventBingo::kLines; ++line)
            if (lines[line])
                complete.push_back(line);
        EXPECT_EQ(complete, each.complete);
    }
}

} // namespace
} // namespace prxm2
