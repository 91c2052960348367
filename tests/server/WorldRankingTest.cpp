/*
 * Plays the weekly world ranking as a client would and checks points, daily rows, history, limits
 * and ranker lists. A club joins, searches for an opponent, starts the match with the id from that
 * search, and reports the score under the match id from the start's reply. Records are read out of
 * the reply to a request, so each must be read before another request is sent. The clock starts on
 * a Monday at noon, and the expected days and season limits are counted from there.
 */
#include "net/records/MatchRecords.h"
#include "net/records/SeasonRecords.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using Info = CWorldRankingInfo::Field;
using Ranker = CWorldRankingRanker::Field;

class ServerWorldRanking : public ServerTest {
protected:
    void SetUp() override {
        Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::MP, 9999); });
    }

    // The same reply carries the daily list, which tests read right after this call. The method
    // shares its name with the alias above: before a :: only types and namespaces are looked up,
    // so Info::Join means the alias, while Info() calls this.
    CWorldRankingInfo Info() {
        user.RequestWorldRankingInfo();
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CWorldRankingInfo>();
    }

    /// Finds an opponent and plays it to that score. Gives the opponent's id.
    int Play(int home, int away) {
        user.RequestWorldRankingMatchTeamInfo();
        EXPECT_EQ(user.Result(), 0);
        // Taken out now, because the reply to the start will replace this one and the report needs
        // the opponent too.
        const int opponent = user.Read<CClubInfo>().Int(ClubField::ID);
        user.RequestMatchStart(eKZPMatchType::WorldRanking, opponent);
        EXPECT_EQ(user.Result(), 0);
        // The report goes out under this match id, so it has to be set between the start and the
        // result.
        user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
        user.RequestMatchResult(eKZPMatchType::WorldRanking, opponent, home, away);
        EXPECT_EQ(user.Result(), 0);
        return opponent;
    }
};

TEST_F(ServerWorldRanking, JoiningStartsAt1000AndEachMatchMovesThePoints) {
    EXPECT_EQ(Info().Int(Info::Join), 0);
    EXPECT_EQ(user.Read<CWorldRankingDailyList>().nCount(), 0);
    // A club that has not joined gets no opponent.
    user.RequestWorldRankingMatchTeamInfo();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingMatchTeamInfo_CannotSearchMatchTeam));

    user.RequestWorldRankingJoin();
    ASSERT_EQ(user.Result(), 0);
    user.RequestWorldRankingJoin();
    EXPECT_EQ(user.Result(), 0) << "joining twice is no error";
    const auto joined = Info();
    EXPECT_EQ(joined.Int(Info::Join), 1);
    EXPECT_EQ(joined.Int(Info::Point), 1000);
    EXPECT_EQ(joined.Int(Info::Daily), 1) << "a Monday";
    EXPECT_EQ(joined.Int(Info::Year), 2026);

    // The first opponent is remembered because the history lists the latest match first, which
    // puts this one last.
    const int first = Play(2, 0);
    Play(1, 1);
    Play(0, 3);
    // A give-up is a loss too.
    user.RequestWorldRankingMatchTeamInfo();
    const int giveUp = user.Read<CClubInfo>().Int(ClubField::ID);
    user.RequestMatchStart(eKZPMatchType::WorldRanking, giveUp);
    user.RequestMatchGiveup(eKZPMatchType::WorldRanking, giveUp);
    ASSERT_EQ(user.Result(), 0);

    const auto info = Info();
    // A win gives 10, a draw 5, and a defeat or a give-up takes 5, which makes 1005.
    EXPECT_EQ(info.Int(Info::Point), 1000 + 10 + 5 - 5 - 5);
    EXPECT_EQ(info.Int(Info::DailyMatchCount), 4);
    // Comes from the reply to the Info call above, so no request may be put between them. Four
    // matches on one day make a single row.
    const auto days = user.Read<CWorldRankingDailyList>();
    ASSERT_EQ(days.nCount(), 1);
    EXPECT_EQ(days.rows[0]->Int(CWorldRankingDaily::Field::Point), 1005);

    user.RequestWorldRankingHistory();
    const auto history = user.Read<CMatchHistoryList>();
    ASSERT_EQ(history.nCount(), 4);
    // The latest match is the one given up. No score was reported for it, so the 15 is the
    // server's own entry for a give-up.
    EXPECT_EQ(history.rows.front()->Int(eKZPMSGMatchHistory::AwayScore), 15) << "the latest first";
    EXPECT_EQ(history.rows.back()->Int(eKZPMSGMatchHistory::MatchClubID), first);
    EXPECT_EQ(history.rows.back()->Int(eKZPMSGMatchHistory::HomeScore), 2);
    // The clock has not moved in this test, so even the first match carries the starting time.
    EXPECT_EQ(history.rows.back()->Text(eKZPMSGMatchHistory::MatchTime), "2026-03-02 12:00:00");

    user.RequestHomeInfo();
    const auto box = user.Read<CHomeWorldRankingInfo>();
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::Join), 1);
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::Point), 1005);
    // Still the 1000 points of joining, while Point already counts today's matches.
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::PrevPoint), 1000);
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::Win), 1);
    // The 0:3 and the give-up. With one win and one draw they add up to the four matches.
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::Lose), 2);
    EXPECT_EQ(box.Int(CHomeWorldRankingInfo::Field::MatchCount), 4);
    EXPECT_GT(box.Int(CHomeWorldRankingInfo::Field::Rank), 0);
}

// The daily list starts on the day of joining, and joining again later keeps that day.
TEST_F(ServerWorldRanking, TheDailyListStartsOnTheDayOfJoining) {
    // Monday plus three days is Thursday, day 4 of the week.
    host.AdvanceClock(3 * kDay);
    user.RequestWorldRankingJoin();
    Play(1, 0);
    host.AdvanceClock(kDay);
    // Joining again must neither reset the points nor move the first day: 1010 from the win on
    // Thursday plus 5 for Friday's draw gives 1015.
    user.RequestWorldRankingJoin();
    Play(0, 0);
    EXPECT_EQ(Info().Int(Info::Daily), 5);
    const auto days = user.Read<CWorldRankingDailyList>();
    // Only days 4 and 5 have rows, as Monday to Wednesday lie before the joining.
    ASSERT_EQ(days.nCount(), 2);
    EXPECT_EQ(days.rows[0]->Int(CWorldRankingDaily::Field::Daily), 4);
    EXPECT_EQ(days.rows[0]->Int(CWorldRankingDaily::Field::Point), 1010);
    EXPECT_EQ(days.rows[1]->Int(CWorldRankingDaily::Field::Daily), 5);
    EXPECT_EQ(days.rows[1]->Int(CWorldRankingDaily::Field::Point), 1015);
}

// A start is refused what the search is: it is no request of the client's.
TEST_F(ServerWorldRanking, FifteenMatchesADayAndNoneAsTheSeasonTurns) {
    user.RequestMatchStart(eKZPMatchType::WorldRanking, 1);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "not joined";
    user.RequestWorldRankingJoin();
    // Fourteen wins leave room for exactly one more match, which is started by hand below so that
    // its report can wait.
    for (int match = 0; match < 14; ++match)
        Play(1, 0);
    // The 15th, under way, is one of the day's, though its report is held back.
    user.RequestWorldRankingMatchTeamInfo();
    const int last = user.Read<CClubInfo>().Int(ClubField::ID);
    user.RequestMatchStart(eKZPMatchType::WorldRanking, last);
    ASSERT_EQ(user.Result(), 0);
    // Saved before the next search replaces the reply, so that the held-back match can still be
    // reported.
    user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
    user.RequestWorldRankingMatchTeamInfo();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingMatchTeamInfo_WorldRankingMatchDayMaxOver));
    // The start checks the daily limit itself, so knowing an opponent's id from an earlier search
    // does not get round it.
    user.RequestMatchStart(eKZPMatchType::WorldRanking, last);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    // The limit stops new matches only: the report of a match already started is still accepted.
    user.RequestMatchResult(eKZPMatchType::WorldRanking, last, 1, 0);
    ASSERT_EQ(user.Result(), 0);
    user.RequestWorldRankingMatchTeamInfo();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingMatchTeamInfo_WorldRankingMatchDayMaxOver));

    // Noon plus twelve hours is Tuesday's midnight, where the day's count begins again at 0 while
    // the points stay: 1000 + 15 * 10 = 1150.
    host.AdvanceClock(12 * kHour);
    const auto tuesday = Info();
    EXPECT_EQ(tuesday.Int(Info::Daily), 2);
    EXPECT_EQ(tuesday.Int(Info::DailyMatchCount), 0);
    EXPECT_EQ(tuesday.Int(Info::Point), 1150);
    Play(1, 0);

    // Sunday, five minutes before midnight.
    host.AdvanceClock(5 * kDay + 23 * kHour + 55 * kMinute);
    // Counted from Tuesday's midnight, five days lead to Sunday's midnight and 23:55 more to the
    // break before the new season. Both the search and a direct start are refused in it.
    EXPECT_EQ(Info().Int(Info::Off), 1);
    user.RequestWorldRankingMatchTeamInfo();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingMatchTeamInfo_ComingSoonNewSeason));
    user.RequestMatchStart(eKZPMatchType::WorldRanking, last);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

TEST_F(ServerWorldRanking, TheLeadersEndWithTheClubsOwnRow) {
    user.RequestWorldRankingJoin();
    Play(5, 0);
    host.AdvanceClock(6 * kHour); // the computer's clubs play on
    // The argument 1 asks for the leaders, and 0 asks for the club's neighbours.
    user.RequestWorldRankingRankerList(1);
    ASSERT_EQ(user.Result(), 0);
    const auto leaders = user.Read<CWorldRankingRankerList>();
    ASSERT_GT(leaders.nCount(), 10);
    // Stops before the last row, which is the club's own and whose rank need not match its place
    // in the list. Points may be equal from one row to the next but may not rise.
    for (int index = 0; index + 1 < leaders.nCount(); ++index) {
        EXPECT_EQ(leaders.rows[index]->Int(Ranker::Rank), index + 1);
        if (index > 0) {
            EXPECT_LE(leaders.rows[index]->Int(Ranker::Point), leaders.rows[index - 1]->Int(Ranker::Point));
        }
    }
    const auto& own = *leaders.rows.back();
    EXPECT_EQ(own.Int(Ranker::ClubID), user.clubId);
    EXPECT_EQ(own.Int(Ranker::Point), 1010);
    EXPECT_EQ(own.Int(Ranker::Goals), 5);
    EXPECT_GT(own.Int(Ranker::Rank), 0);
    EXPECT_EQ(own.Text(Ranker::ClubName), "Alpha FC");

    // The neighbours hold the club itself and those nearest its points.
    user.RequestWorldRankingRankerList(0);
    const auto near = user.Read<CWorldRankingRankerList>();
    ASSERT_GT(near.nCount(), 1);
    EXPECT_TRUE(near.Find(Ranker::ClubID, user.clubId));
    // Every neighbour has to lie within 811 to 1209 points, around the club's 1010.
    for (const auto& row : near)
        EXPECT_LT(std::abs(row->Int(Ranker::Point) - 1010), 200);
}

// With every club level, as on a Monday morning, the club's row is still among its neighbours.
TEST_F(ServerWorldRanking, TheNeighboursHoldTheClubAmongManyLevelClubs) {
    user.RequestWorldRankingJoin();
    // Standings follow from the matches played, so deleting them puts every club level.
    Edit([&](World& world) { world.db.Run("DELETE FROM season_match WHERE mode = 4"); });
    user.RequestWorldRankingRankerList(0);
    const auto near = user.Read<CWorldRankingRankerList>();
    // The list is cut to 21 rows, and among so many equal clubs points alone would not ensure that
    // the user's own is one of them.
    EXPECT_EQ(near.nCount(), 21);
    EXPECT_TRUE(near.Find(Ranker::ClubID, user.clubId));
}

TEST_F(ServerWorldRanking, TheComputersClubsPlayAsTheClockMoves) {
    user.RequestWorldRankingJoin();
    user.RequestWorldRankingRankerList(1);
    const auto before = user.Read<CWorldRankingRankerList>();
    host.AdvanceClock(8 * kHour);
    user.RequestWorldRankingRankerList(1);
    const auto after = user.Read<CWorldRankingRankerList>();
    // The user's own row is in the list as well, so more than one row means that other clubs have
    // already played.
    ASSERT_GT(before.nCount(), 1) << "they have played since Monday's midnight";
    int changed = 0;
    for (const auto& row : after) {
        // Rows are paired by club id, because ranks shift between the two lists. A club missing
        // from the earlier list counts as changed, and that test comes first so that a null row is
        // never read.
        const auto earlier = before.Find(Ranker::ClubID, row->Int(Ranker::ClubID));
        changed +=
            !earlier || earlier->Int(Ranker::Win) + earlier->Int(Ranker::Draw) + earlier->Int(Ranker::Lose) !=
                            row->Int(Ranker::Win) + row->Int(Ranker::Draw) + row->Int(Ranker::Lose);
    }
    EXPECT_GT(changed, 10);
}

} // namespace
} // namespace prxm2::server
