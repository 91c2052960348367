/*
 * Drives the attendance, bingo, collect and charge events and checks what they count and pay.
 * Progress comes from Do, which reports a deed for the user's club straight to the world without a
 * match being played; lists and claims go through the user's requests. Rewards are mostly read
 * back from the mail table, while an exchange returns its items in the reply. Time passes only
 * when a test moves the host's clock, so the remaining times can be compared exactly.
 */
#include <gmock/gmock.h>

#include "net/records/EventRecords.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The events are on from the server's first day: bingo and the charge for 28 days, the collect event for 21
/// and then 7 in which its points can still be spent.
class ServerEvents : public ServerTest {
protected:
    void Do(Deed deed, int amount = 1) {
        Edit([&](World& world) { Report(world, user.clubId, deed, amount); });
    }
    std::vector<std::pair<int, int>> Mails() { return MailsOf(user.clubId); }
    // Tests that look at the last entry for the newest reward rely on the order by ID. Mails with
    // a Title below 500 are left out and don't disturb the counts.
    std::vector<std::pair<int, int>> MailsOf(int clubId) {
        std::vector<std::pair<int, int>> mails;
        Edit([&](World& world) {
            for (const Row& row : world.db.Rows(
                     "SELECT ItemID, ItemCount FROM mail WHERE ClubID = ? AND Title >= 500 ORDER BY ID",
                     {clubId}))
                mails.emplace_back(row.Int("ItemID"), row.Int("ItemCount"));
        });
        return mails;
    }
    void SwitchOff(int kind) {
        Edit([&](World& world) {
            world.db.Run("UPDATE event_period SET running = 0 WHERE kind = ?", {kind});
        });
    }
    /// Completes those squares of the board.
    void Fill(std::initializer_list<int> cells) {
        Edit([&](World& world) {
            for (const int cell : cells)
                world.db.Run("UPDATE bingo_cell SET Complete = 1 WHERE club = ? AND cell = ?",
                             {user.clubId, cell});
        });
    }
    // Each call replaces the user's last reply, so a Result() read after it speaks of the event
    // info and not of an earlier claim.
    CEvent Event() {
        user.RequestEventInfo();
        return user.Read<CEvent>();
    }
};

TEST_F(ServerEvents, EachDayOfAttendancePaysItsRewardByMail) {
    user.RequestAttendanceList();
    const auto days = user.Read<CAttendanceList>();
    ASSERT_EQ(days.nCount(), 28);
    EXPECT_EQ(days[0]->Int(eKZPMSGAttendance::Daily), 1);
    const int first = days[0]->Int(eKZPMSGAttendance::ItemID);
    const int second = days[1]->Int(eKZPMSGAttendance::ItemID);
    // A new club is founded to see the reward of day 1, because the user's own mails hold none for
    // it: after the clock moves on, the second day's is the only one there.
    ServerUser newcomer(host.Game(), "Beta FC");
    EXPECT_TRUE(std::ranges::count(MailsOf(newcomer.clubId),
                                   std::pair(first, days[0]->Int(eKZPMSGAttendance::ItemCount))))
        << "the founding login is day 1";

    host.AdvanceClock(kDay);
    // This request is what counts as the login: it raises the day count and sends the mail.
    user.RequestMyClubTotalData(user.clubId);
    ASSERT_EQ(user.Read<CDaily>().Int(eKZPMSGDaily::DailyCount), 2);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Mails().back().first, second);
    user.RequestMyClubTotalData(user.clubId);
    EXPECT_EQ(Mails().size(), 1u) << "a second login of the day pays nothing";
}

TEST_F(ServerEvents, WinsFillTheBoardAndEachCompletedLinePaysTheNextRewardOnce) {
    user.RequestBingoInfo();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CBingoInfo>().Int(eKZPMSGBingoInfo::EventFlag), 1);
    // Twelve hours of the first day are already gone on the test's clock, so 27 and a half of the
    // 28 days remain.
    EXPECT_EQ(user.Read<CBingoInfo>().Int(eKZPMSGBingoInfo::EventCool), 28 * kDay - 12 * kHour);
    const auto board = user.Read<CBingoPlayerList>();
    ASSERT_EQ(board.nCount(), 25);
    EXPECT_GT(board[0]->Int(eKZPMSGBingoPlayer::Stats), 0);
    // A board of five by five has 5 rows, 5 columns and 2 diagonals.
    EXPECT_EQ(user.Read<CBingoLineList>().nCount(), 12);

    Do(Deed::MatchWon, 3);
    user.RequestBingoInfo();
    int filled = 0;
    // Complete is 0 or 1, so the sum is the number of filled squares.
    for (const auto& cell : user.Read<CBingoPlayerList>())
        filled += cell->Int(eKZPMSGBingoPlayer::Complete);
    EXPECT_EQ(filled, 3);

    // Three squares can't make a line of five, whichever ones the wins filled.
    user.RequestBingoLineComplete();
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "no line yet";
    // Squares count from 0 row by row, so these are one diagonal. Every other line shares just one
    // square with it and needs four more, which the three won squares can't supply. So exactly one
    // line is complete and the second claim has to fail.
    Fill({0, 6, 12, 18, 24});
    user.RequestBingoLineComplete();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(Mails().back(), Pair(2, 10000)) << "the first line's reward: 10,000 SP";
    user.RequestBingoLineComplete();
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "the line is claimed";
    user.RequestBingoInfo();
    EXPECT_EQ(user.Read<CBingoLineList>()[0]->Int(eKZPMSGBingoLine::Complete), 1);
    EXPECT_EQ(user.Read<CBingoLineList>()[1]->Int(eKZPMSGBingoLine::Complete), 0);

    // The other diagonal, without its centre 12, which the first one has filled already.
    Fill({4, 8, 16, 20});
    user.RequestBingoLineComplete();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(Mails().back(), Pair(103, 5)) << "the second line's reward";
}

TEST_F(ServerEvents, PlayingEarnsPointsThatBuyAnExchangeForTen) {
    // A match played brings 5 points, half the price of an exchange.
    Do(Deed::MatchPlayed);
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventUseCount), 5);
    user.RequestEventExchange(0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EventExchange_IsNotEnoughEventItem));

    Do(Deed::MatchWon);
    Do(Deed::Goal, 2);
    const CEvent event = Event();
    EXPECT_EQ(event.Int(eKZPMSGEvent::EventFlag), 1);
    // The match played and the win bring 5 each, and the goals add nothing to spend. The count for
    // the ranking is kept apart and is higher.
    EXPECT_EQ(event.Int(eKZPMSGEvent::EventUseCount), 10);
    EXPECT_EQ(event.Int(eKZPMSGEvent::EventRankCount), 40);

    user.RequestEventExchange(0);
    ASSERT_EQ(user.Result(), 0);
    // The reply to the exchange already shows the points after payment: 10 - 10 = 0.
    EXPECT_EQ(user.Read<CEvent>().Int(eKZPMSGEvent::EventUseCount), 0);
    const auto items = user.Read<CReceiveItemList>();
    ASSERT_EQ(items.nCount(), 1);
    EXPECT_GT(items[0]->Int(eKZPMSGReceiveItem::Count), 0);
}

TEST_F(ServerEvents, TheRankingRewardWaitsForTheEndOfTheEventAndPaysOnce) {
    Do(Deed::MatchWon);
    user.RequestEventRankList();
    const auto rankers = user.Read<CEventRankerList>();
    ASSERT_GT(rankers.nCount(), 0);
    EXPECT_EQ(rankers[0]->Int(eKZPMSGEventRanker::Rank), 1);
    EXPECT_TRUE(std::ranges::any_of(rankers, [&](const auto& row) {
        return row->Int(eKZPMSGEventRanker::ClubID) == user.clubId;
    })) << "the club's own row is listed wherever it stands";

    user.RequestEventRankReward();
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "the event still runs";
    // The clock now stands 21 days and 12 hours into the period: collecting is over, and of the 7
    // days for spending 12 hours have passed.
    host.AdvanceClock(21 * kDay);
    const CEvent after = Event();
    EXPECT_EQ(after.Int(eKZPMSGEvent::EventFlag), 2);
    EXPECT_EQ(after.Int(eKZPMSGEvent::EventCool), 0);
    EXPECT_EQ(after.Int(eKZPMSGEvent::EventExchageCool), 7 * kDay - 12 * kHour);
    Do(Deed::MatchWon);
    // The 5 points are those of the win before the end.
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventUseCount), 5) << "no points after the end";

    user.RequestEventRankReward();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_FALSE(Mails().empty());
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventReward), 1);
    user.RequestEventRankReward();
    EXPECT_EQ(user.Result(), Answer::kBadRequest);

    // Together with the first 21 days this passes the 28 of the whole period, so the flag is back
    // to 1 and the ranking count to 0.
    host.AdvanceClock(7 * kDay);
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventFlag), 1) << "the next period starts afresh";
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventRankCount), 0);
}

TEST_F(ServerEvents, ChargeStepsCountFromOneWithinTheirTypeAndPayByMail) {
    user.RequestChargeComplete(1, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ChargeComplete_IsNotEnoughCount));

    // Both amounts fall on one day: they add up to 110, but the day counts once.
    Do(Deed::GPSpent, 60);
    Do(Deed::GPSpent, 50);
    user.RequestChargeInfo();
    const auto info = user.Read<CChargeInfo>();
    EXPECT_EQ(info.Int(eKZPMSGChargeInfo::EventDay), 1) << "one day, however often";
    EXPECT_EQ(info.Int(eKZPMSGChargeInfo::EventAccumulate), 110);
    const auto steps = user.Read<CChargeList>();
    ASSERT_EQ(steps.nCount(), 10);
    // The list is flat, with five steps of type 1 before those of type 2. A request names type and
    // step instead, so (2, 1) is entry 5 and (1, 1) is entry 0.
    EXPECT_EQ(steps[5]->Int(eKZPMSGCharge::Type), 2);
    EXPECT_EQ(steps[5]->Int(eKZPMSGCharge::Count), 100);

    user.RequestChargeComplete(2, 1);
    ASSERT_EQ(user.Result(), 0);
    // One step pays three mails. The superset match lets other event mails stand beside them.
    EXPECT_THAT(Mails(), testing::IsSupersetOf({Pair(2, 10000), Pair(103, 3), Pair(202, 5)}));
    user.RequestChargeComplete(2, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ChargeComplete_AlreadyComplete));
    user.RequestChargeComplete(1, 1);
    EXPECT_EQ(user.Result(), 0) << "the daily step of one day";
    // The 110 spent cover the first step's 100 but not the second step.
    user.RequestChargeComplete(2, 2);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ChargeComplete_IsNotEnoughCount));
    user.RequestChargeInfo();
    EXPECT_EQ(user.Read<CChargeList>()[0]->Int(eKZPMSGCharge::Complete), 1);
    EXPECT_EQ(user.Read<CChargeList>()[5]->Int(eKZPMSGCharge::Complete), 1);

    user.RequestChargeComplete(2, 6);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "no sixth step";
}

TEST_F(ServerEvents, AnEventThatIsOffStillAnswersAndRefusesItsClaims) {
    for (const int kind : {1, 2, 3})
        SwitchOff(kind);
    // The win is reported while the events are off, and the exchange at the end still finds too
    // few points.
    Do(Deed::MatchWon);
    user.RequestBingoInfo();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CBingoInfo>().Int(eKZPMSGBingoInfo::EventFlag), 0);
    EXPECT_EQ(Event().Int(eKZPMSGEvent::EventFlag), 0);
    EXPECT_EQ(user.Result(), 0);
    user.RequestChargeInfo();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CChargeInfo>().Int(eKZPMSGChargeInfo::EventFlag), 0);
    user.RequestAttendanceList();
    EXPECT_EQ(user.Result(), 0);

    user.RequestBingoLineComplete();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::BingoLineComplete_IsNotEventPeriod));
    user.RequestChargeComplete(1, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ChargeComplete_IsNotEventPeriod));
    // Unlike the two claims before it, the exchange answers with the lack of points and not with
    // the missing period.
    user.RequestEventExchange(0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EventExchange_IsNotEnoughEventItem));
}

} // namespace
} // namespace prxm2::server
