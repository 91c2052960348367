/*
 * Plays league matches as a client would and reads the tables, the home screen and the refusals
 * that follow. The fixture gives the club its MP, plays a match from search to result and lists
 * the day's rivals. A test moves the host's clock to let the computer's clubs play, to reach the
 * next day or to come near the week's end. Table and Rivals send requests of their own, so they
 * replace the user's last reply.
 */
#include "net/records/MatchRecords.h"
#include "net/records/SeasonRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/ComputerMatches.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using Club = CNimbraLeagueClub::Field;

class ServerLeague : public ServerTest {
protected:
    void SetUp() override {
        Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::MP, 9999); });
    }

    // Reads league 1, group 1, where the fixture's club plays. Days count from 1.
    CNimbraLeagueClubList Table(int day) {
        user.RequestNimbraLeagueClubList(1, 1, day);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CNimbraLeagueClubList>();
    }

    // Goes through the three steps in the client's order: search, start, result. The start's reply
    // carries the match's ID, which has to be in m_nMatchResultID before the result is sent.
    // ASSERT needs a function that returns void, and a failure leaves Play but not the test that
    // called it.
    void Play(int rival, int home, int away) {
        user.RequestNimbraLeagueMatchTeamInfo(rival);
        ASSERT_EQ(user.Result(), 0);
        ASSERT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), rival);
        user.RequestMatchStart(eKZPMatchType::NimbraLeague, rival);
        ASSERT_EQ(user.Result(), 0);
        user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
        user.RequestMatchResult(eKZPMatchType::NimbraLeague, rival, home, away);
        ASSERT_EQ(user.Result(), 0);
    }

    // Today's table without the club's own row. Tests call it once and keep the list, because
    // results change the ranks and with them the order of the rows.
    std::vector<int> Rivals() {
        std::vector<int> rivals;
        for (const auto& row : Table(SeasonAt(host.Now()).day)) {
            if (row->Int(Club::ClubID) != user.clubId)
                rivals.push_back(row->Int(Club::ClubID));
        }
        return rivals;
    }
};

TEST_F(ServerLeague, ANewClubJoinsLeagueOneWithEightComputerClubs) {
    user.RequestNimbraLeagueInfo();
    ASSERT_EQ(user.Result(), 0);
    const auto info = user.Read<CNimbraLeagueInfo>();
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::LeagueID), 1);
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::GroupID), 1);
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::Daily), 1);
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::DailyMatchCount), 0);

    const auto table = Table(1);
    ASSERT_EQ(table.nCount(), 9);
    const auto own = table.Find(Club::ClubID, user.clubId);
    ASSERT_TRUE(own);
    // Rank 10 lies one past the nine places of the table and stands for a club without a match;
    // after the first result the rank has to be below 10.
    EXPECT_EQ(own->Int(Club::Rank), 10) << "nothing played yet";
    EXPECT_EQ(own->Int(Club::MatchState), 0);
    EXPECT_EQ(table.rows.front()->Int(Club::Rank), 1) << "the computer's clubs have played since midnight";
    // MatchState tells how the asking club stands with each row: 0 for its own row, 1 for a rival
    // not yet met that day, then 2 for a win, 3 for a draw and 4 for a loss.
    for (const auto& row : table) {
        if (row->Int(Club::ClubID) != user.clubId) {
            EXPECT_EQ(row->Int(Club::MatchState), 1);
        }
    }

    // Param gives the number of groups in the league, while the list holds only the group asked
    // for.
    user.RequestNimbraLeagueOtherLeagueInfo(6, 1);
    EXPECT_EQ(user.LastReply().Param(), 2) << "the world league has two groups";
    EXPECT_EQ(user.Read<CNimbraLeagueClubList>().nCount(), 8);
    user.RequestNimbraLeagueOtherLeagueInfo(7, 1);
    EXPECT_EQ(user.LastReply().Param(), 1);
    // A screen left open over the week's turn asks for a day to come: it gets today's table.
    user.RequestNimbraLeagueClubList(1, 1, 7);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CNimbraLeagueClubList>().Find(Club::ClubID, user.clubId)->Int(Club::MatchState), 0);
    // Equal wins in the first row show that day 7 was answered with the table of day 1.
    EXPECT_EQ(user.Read<CNimbraLeagueClubList>().rows.front()->Int(Club::Win),
              table.rows.front()->Int(Club::Win));
}

TEST_F(ServerLeague, AResultMovesTheTableAndEachRivalIsMetOnceADay) {
    const auto rivals = Rivals();
    ASSERT_EQ(rivals.size(), 8u);
    Play(rivals[0], 3, 1);
    auto table = Table(1);
    const auto own = table.Find(Club::ClubID, user.clubId);
    EXPECT_EQ(own->Int(Club::Win), 1);
    EXPECT_EQ(own->Int(Club::Goals), 3);
    EXPECT_EQ(own->Int(Club::Conceded), 1);
    EXPECT_LT(own->Int(Club::Rank), 10);
    EXPECT_EQ(table.Find(Club::ClubID, rivals[0])->Int(Club::MatchState), 2);

    // The search names its reason for refusing, and a start for the same rival answers only
    // kBadRequest.
    user.RequestNimbraLeagueMatchTeamInfo(rivals[0]);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::NimbraLeagueMatchTeamInfo_NimbraLeagueMatchDayMaxOver));
    user.RequestNimbraLeagueMatchTeamInfo(60); // of the master league
    EXPECT_EQ(user.Result(), ResultOf(Refusal::NimbraLeagueMatchTeamInfo_IsNotSameNimbraLeague));
    // A start is refused what the search is, and a meeting under way is the day's meeting.
    for (const int refused : {rivals[0], 60}) {
        user.RequestMatchStart(eKZPMatchType::NimbraLeague, refused);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << refused;
    }
    // Started without a search and left open. From here on the meeting counts, though no result is
    // in, so a search and a second start are both refused.
    user.RequestMatchStart(eKZPMatchType::NimbraLeague, rivals[1]);
    ASSERT_EQ(user.Result(), 0);
    // Kept at once, because the requests below replace the reply that holds the ID. The result
    // sent after the two refusals still needs it.
    user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
    user.RequestNimbraLeagueMatchTeamInfo(rivals[1]);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::NimbraLeagueMatchTeamInfo_NimbraLeagueMatchDayMaxOver));
    user.RequestMatchStart(eKZPMatchType::NimbraLeague, rivals[1]);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    user.RequestMatchResult(eKZPMatchType::NimbraLeague, rivals[1], 1, 1);
    ASSERT_EQ(user.Result(), 0);

    Play(rivals[2], 0, 2);
    // Rivals 3 to 7 are five more wins. With the win over rival 0 that makes 6 wins, beside 1 draw
    // and 1 loss: all 8 meetings of the day.
    for (size_t index = 3; index < rivals.size(); ++index)
        Play(rivals[index], 1, 0);
    user.RequestNimbraLeagueInfo();
    EXPECT_EQ(user.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::DailyMatchCount), 8);
    table = Table(1);
    EXPECT_EQ(table.Find(Club::ClubID, rivals[1])->Int(Club::MatchState), 3);
    EXPECT_EQ(table.Find(Club::ClubID, rivals[2])->Int(Club::MatchState), 4);
    const auto after = table.Find(Club::ClubID, user.clubId);
    // Weights 3, 2 and 1 tell wins, draws and losses apart in one sum: 18 + 2 + 1 = 21.
    EXPECT_EQ(3 * after->Int(Club::Win) + 2 * after->Int(Club::Draw) + after->Int(Club::Lose), 3 * 6 + 2 + 1);

    user.RequestHomeInfo();
    const auto box = user.Read<CHomeNimbraLeagueInfo>();
    EXPECT_EQ(box.Int(CHomeNimbraLeagueInfo::Field::LeagueID), 1);
    EXPECT_EQ(box.Int(CHomeNimbraLeagueInfo::Field::Win), 6);
    EXPECT_EQ(box.Int(CHomeNimbraLeagueInfo::Field::MatchCount), 8);
    // The home screen has to show the same rank as the league table.
    EXPECT_EQ(box.Int(CHomeNimbraLeagueInfo::Field::Rank), after->Int(Club::Rank));

    // The next day every rival may be met again; the day before shows how each match went.
    host.AdvanceClock(kDay);
    // The state belongs to the day asked for: the same rival is unmet on day 2 and still beaten on
    // day 1.
    EXPECT_EQ(Table(2).Find(Club::ClubID, rivals[0])->Int(Club::MatchState), 1);
    EXPECT_EQ(Table(1).Find(Club::ClubID, rivals[0])->Int(Club::MatchState), 2);
    EXPECT_EQ(Table(1).Find(Club::ClubID, rivals[3])->Int(Club::MatchState), 2);

    // Sunday, five minutes before midnight.
    host.AdvanceClock(5 * kDay + 11 * kHour + 55 * kMinute);
    user.RequestMatchStart(eKZPMatchType::NimbraLeague, rivals[0]);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

// League 1 is full with the first club: the next one opens a group of nine, with computer clubs of that
// league's strength that play on like the others.
TEST_F(ServerLeague, ASecondClubOpensAGroupOfNineThatPlaysOn) {
    ServerUser second(host.Game(), "Beta FC");
    second.RequestNimbraLeagueInfo();
    ASSERT_EQ(second.Result(), 0);
    EXPECT_EQ(second.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::LeagueID), 1);
    EXPECT_EQ(second.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::GroupID), 2);
    second.RequestNimbraLeagueOtherLeagueInfo(1, 1);
    EXPECT_EQ(second.LastReply().Param(), 2);
    const auto first = second.Read<CNimbraLeagueClubList>();
    ASSERT_EQ(first.nCount(), 9);

    // Asks for group 2 on the current day, so a call after the clock has moved gives the newer
    // table.
    const auto table = [&] {
        second.RequestNimbraLeagueClubList(1, 2, SeasonAt(host.Now()).day);
        EXPECT_EQ(second.Result(), 0);
        return second.Read<CNimbraLeagueClubList>();
    };
    const auto opened = table();
    ASSERT_EQ(opened.nCount(), 9);
    // Averages the computer's clubs only, because a user's club would distort the comparison. Each
    // list must hold eight of them. The divisor is at least 1, since a failed EXPECT does not stop
    // the code before the division.
    const auto meanStrength = [&](const CNimbraLeagueClubList& list) {
        int sum = 0;
        int count = 0;
        Edit([&](World& world) {
            for (const auto& row : list) {
                const int clubId = row->Int(Club::ClubID);
                if (world.db.Int("SELECT is_computer FROM club WHERE ID = ?", {clubId})) {
                    sum += ClubStrength(world, clubId);
                    ++count;
                }
            }
        });
        EXPECT_EQ(count, 8);
        return sum / std::max(count, 1);
    };
    user.RequestNimbraLeagueOtherLeagueInfo(4, 1);
    const int leagueFour = meanStrength(user.Read<CNimbraLeagueClubList>());
    const int leagueOne = meanStrength(first);
    const int newGroup = meanStrength(opened);
    // The new group must lie nearer to league 1 than half the gap to league 4. With means of 40
    // and 60 the limit is 10, so 31 to 49 would pass.
    EXPECT_LT(std::abs(newGroup - leagueOne), (leagueFour - leagueOne) / 2) << "as strong as league 1";
    // A set drops repeats, so two tables of nine reach 18 only if no name occurs twice.
    std::set<std::string> names;
    for (const auto& list : {first, opened}) {
        for (const auto& row : list)
            names.insert(row->Text(Club::ClubName));
    }
    EXPECT_EQ(names.size(), 18u) << "every club is named apart";

    // The club's own row may come first; the last row is then another club, as the table has nine.
    const int rival = opened.rows.front()->Int(Club::ClubID) == second.clubId
                          ? opened.rows.back()->Int(Club::ClubID)
                          : opened.rows.front()->Int(Club::ClubID);
    second.RequestNimbraLeagueMatchTeamInfo(rival);
    ASSERT_EQ(second.Result(), 0);
    EXPECT_GE(second.Read<CPlayerList>().nCount(), 18) << "a full squad";

    // Sums matches per club over the whole table, which makes two tables of the same group
    // comparable.
    const auto playedIn = [](const CNimbraLeagueClubList& list) {
        int played = 0;
        for (const auto& row : list)
            played += row->Int(Club::Win) + row->Int(Club::Draw) + row->Int(Club::Lose);
        return played;
    };
    host.AdvanceClock(6 * kHour);
    // Compared with the table read before the clock moved; nobody has sent a result in between.
    EXPECT_GT(playedIn(table()), playedIn(opened) + 4);
}

TEST_F(ServerLeague, TheComputersTablesChangeAsTheClockMoves) {
    user.RequestNimbraLeagueOtherLeagueInfo(7, 1);
    const auto before = user.Read<CNimbraLeagueClubList>();
    host.AdvanceClock(6 * kHour);
    user.RequestNimbraLeagueOtherLeagueInfo(7, 1);
    const auto after = user.Read<CNimbraLeagueClubList>();
    int played = 0;
    for (const auto& row : after) {
        // Matched by club ID and not by position, because new results can reorder the rows.
        const auto earlier = before.Find(Club::ClubID, row->Int(Club::ClubID));
        played += row->Int(Club::Win) + row->Int(Club::Draw) + row->Int(Club::Lose) -
                  (earlier->Int(Club::Win) + earlier->Int(Club::Draw) + earlier->Int(Club::Lose));
        EXPECT_EQ(row->Int(Club::MatchState), 0) << "not the club's own group";
    }
    EXPECT_GT(played, 4);
}

} // namespace
} // namespace prxm2::server
