/*
 * Moves the server's clock over the end of a season and checks what the world ranking and the
 * Nimbra League make of it: final rank, one payment, history, and promotion or relegation. The
 * season's end is worked out by the first request after the clock has moved, so the tests read
 * holdings before AdvanceClock and compare them afterwards. A season's record stays available
 * until the club marks its alarm as seen. The helpers play whole matches and read GP, SP and items
 * through one function, so rewards of different kinds can be compared alike.
 */
#include <chrono>

#include "core/tables/BalanceTables.h"
#include "net/records/MatchRecords.h"
#include "net/records/SeasonRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

/// From Monday noon to the next Monday, half past midnight.
constexpr double kToNextSeason = 6 * kDay + 12.5 * kHour;

class ServerSeasonEnds : public ServerTest {
protected:
    // Plenty of MP, so that the matches a test plays are not held back by their cost.
    void SetUp() override {
        Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::MP, 9999); });
    }

    // Plays a whole match, start and report together. If a scorer is given, that card is credited
    // with all of the home goals and no assists; 0 means that no scorer is named.
    void Report(eKZPMatchType type, int opponent, int home, int away, int scorer = 0) {
        user.RequestMatchStart(type, opponent);
        ASSERT_EQ(user.Result(), 0);
        user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
        if (scorer) {
            const int ids[] = {scorer};
            const int goals[] = {home};
            const int assists[] = {0};
            user.RequestMatchResult(type, opponent, home, away, 1, ids, goals, assists);
        } else
            user.RequestMatchResult(type, opponent, home, away);
        ASSERT_EQ(user.Result(), 0);
    }

    // Returns the first card whose Formation lies below kTrainingSlot, or 0 if there is none,
    // which Report would take as no scorer.
    int SquadPlayer() {
        for (const auto& card : user.Players()) {
            if (card->Int(PlayerField::Formation) < kTrainingSlot)
                return card->Int(PlayerField::ID);
        }
        return 0;
    }

    /// What the club holds of each of the two rewards.
    std::pair<int, int> Holdings(const std::string& item, const std::string& currency) {
        // Reward tables hold their keys as text. Keys 1 and 2 are GP and SP, kept in the club's
        // own record, and other keys are looked up in the inventory.
        const auto holding = [&](const std::string& key) {
            const int id = std::stoi(key);
            if (id == 1 || id == 2)
                return user.Club().Int(id == 1 ? ClubField::GP : ClubField::SP);
            int count = 0;
            Edit([&](World& world) { count = CountItem(world, user.clubId, id); });
            return count;
        };
        return {holding(item), holding(currency)};
    }

    CClubAlarm Alarms() {
        user.RequestMyClubAlarm();
        return user.Read<CClubAlarm>();
    }
};

TEST_F(ServerSeasonEnds, TheWorldRankingsEndRanksThePaysOnceAndStartsAfresh) {
    // Before any season has ended there is nothing to show, and the refusal differs from the one
    // for a record already seen, checked at the end.
    user.RequestWorldRankingNewSeasonAlarm();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingNewSeasonAlarm_IsNotExistSeason));
    user.RequestWorldRankingJoin();
    const int scorer = SquadPlayer();
    for (int match = 0; match < 3; ++match) {
        // The opponent's ID comes from this reply. It is read while the arguments of Report are
        // evaluated, before Report sends requests that replace the reply.
        user.RequestWorldRankingMatchTeamInfo();
        Report(eKZPMatchType::WorldRanking, user.Read<CClubInfo>().Int(ClubField::ID), 2, 0, scorer);
    }
    user.RequestWorldRankingPlayerRecordList(0);
    const auto scorers = user.Read<CPlayerRecordList>();
    ASSERT_EQ(scorers.nCount(), 1);
    EXPECT_EQ(scorers.rows[0]->Int(eKZPMSGPlayerRecord::ID), scorer);
    // Three wins of 2:0, with each goal credited to the same card.
    EXPECT_EQ(scorers.rows[0]->Int(eKZPMSGPlayerRecord::WorldRankingSeasonGoal), 6);
    EXPECT_EQ(scorers.rows[0]->Int(eKZPMSGPlayerRecord::WorldRankingSeasonMatch), 3);
    EXPECT_EQ(scorers.rows[0]->Text(eKZPMSGPlayerRecord::ClubName), "Alpha FC");

    user.RequestWorldRankingInfo();
    const int round = user.Read<CWorldRankingInfo>().Int(CWorldRankingInfo::Field::Round);
    // Holdings before the season's end, which the first call of the new week brings.
    const auto& table = ShippedTables().m_listWorldRanking;
    ASSERT_EQ(table.size(), 13u);
    // The final rank decides which row is paid and is not known yet, so the holdings are taken for
    // each row. An entry's index in this list is its row in the table.
    const auto before = [&] {
        std::vector<std::pair<int, int>> all;
        for (const auto& row : table)
            all.push_back(Holdings(row.szKeyReward1, row.szKeyReward2));
        return all;
    }();
    host.AdvanceClock(kToNextSeason);

    const auto alarms = Alarms();
    EXPECT_TRUE(alarms.Flag(eKZPMSGClubAlarm::WorldRankingNewSeason));
    // Each competition raises its own alarm, and one without matches raises none.
    EXPECT_FALSE(alarms.Flag(eKZPMSGClubAlarm::NimbraLeagueNewSeason)) << "no league match played";
    user.RequestWorldRankingNewSeasonAlarm();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 0);
    const auto record = user.Read<CWorldRankingNewSeason>();
    EXPECT_EQ(record.Int(CWorldRankingNewSeason::Field::SeasonRound), round);
    EXPECT_EQ(record.Int(CWorldRankingNewSeason::Field::SeasonPoint), 1030);
    const int rank = record.Int(CWorldRankingNewSeason::Field::SeasonRank);
    ASSERT_GT(rank, 0);

    // The tier: the first threshold that the rank reaches, counted from the worst.
    const auto& thresholds = KZPGlobal::m_worldrankingReward;
    // The table runs the opposite way to the thresholds, so the position is turned round: the
    // first threshold gives the last row, and the last threshold gives row 0. The search has to
    // find an entry, because the unsigned subtraction would wrap around past the end.
    const size_t tier =
        thresholds.size() - 1 -
        (std::ranges::find_if(thresholds, [&](int least) { return rank >= least; }) - thresholds.begin());
    const auto& reward = table[tier];
    const auto paid = Holdings(reward.szKeyReward1, reward.szKeyReward2);
    // The reward counts are text as well and are added to what the club held in the same row's
    // currencies before the season ended.
    EXPECT_EQ(paid.first, before[tier].first + std::stoi(reward.szKeyReward1Count));
    EXPECT_EQ(paid.second, before[tier].second + std::stoi(reward.szKeyReward2Count));
    // Asking again returns the same record with the same rank, but the holdings must not move.
    user.RequestWorldRankingNewSeasonAlarm();
    EXPECT_EQ(user.Read<CWorldRankingNewSeason>().Int(CWorldRankingNewSeason::Field::SeasonRank), rank);
    EXPECT_EQ(Holdings(reward.szKeyReward1, reward.szKeyReward2), paid) << "paid once";

    user.RequestWorldRankingSeasonHistory();
    const auto history = user.Read<CWorldRankingSeasonHistoryList>();
    ASSERT_EQ(history.nCount(), 1);
    EXPECT_EQ(history.rows[0]->Int(CWorldRankingSeasonHistory::Field::Win), 3);
    EXPECT_EQ(history.rows[0]->Int(CWorldRankingSeasonHistory::Field::Rank), rank);

    // A new season is joined afresh, and its records start empty.
    user.RequestWorldRankingInfo();
    const auto info = user.Read<CWorldRankingInfo>();
    // The round moves on by one, and Join is back at 0 although the club took part in the round
    // before.
    EXPECT_EQ(info.Int(CWorldRankingInfo::Field::Round), round + 1);
    EXPECT_EQ(info.Int(CWorldRankingInfo::Field::Join), 0);
    user.RequestWorldRankingPlayerRecordList(0);
    EXPECT_EQ(user.Read<CPlayerRecordList>().nCount(), 0);

    // Once shown, a season sat out leaves the old record behind.
    user.RequestUpdateMyClubAlarm(eKZPMSGClubAlarm::WorldRankingNewSeason);
    host.AdvanceClock(7 * kDay);
    user.RequestWorldRankingNewSeasonAlarm();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingNewSeasonAlarm_IsNotMadeNewSeason));
}

// A club that plays a week, misses the next and comes back still gets its records shown, until it has
// seen them.
TEST_F(ServerSeasonEnds, ASeasonsRecordWaitsForAClubThatMissedAWeek) {
    user.RequestWorldRankingJoin();
    user.RequestWorldRankingMatchTeamInfo();
    Report(eKZPMatchType::WorldRanking, user.Read<CClubInfo>().Int(ClubField::ID), 1, 0);
    // The league match is played in the same week, so both competitions have a record waiting.
    user.RequestNimbraLeagueClubList(1, 1, 1);
    Report(eKZPMatchType::NimbraLeague,
           user.Read<CNimbraLeagueClubList>().rows.front()->Int(CNimbraLeagueClub::Field::ClubID), 1, 0);
    user.RequestWorldRankingInfo();
    const int round = user.Read<CWorldRankingInfo>().Int(CWorldRankingInfo::Field::Round);
    // Crosses two season ends: the first closes the week that was played, the second a week
    // without any match.
    host.AdvanceClock(kToNextSeason + 7 * kDay);

    const auto alarms = Alarms();
    ASSERT_TRUE(alarms.Flag(eKZPMSGClubAlarm::WorldRankingNewSeason));
    ASSERT_TRUE(alarms.Flag(eKZPMSGClubAlarm::NimbraLeagueNewSeason));
    user.RequestWorldRankingNewSeasonAlarm();
    ASSERT_EQ(user.Result(), 0);
    // The record must be that of the round played, not of the empty one after it.
    EXPECT_EQ(user.Read<CWorldRankingNewSeason>().Int(CWorldRankingNewSeason::Field::SeasonRound), round);
    user.RequestNimbraLeagueNewSeasonAlarm();
    ASSERT_EQ(user.Result(), 0);
    // The league and the world ranking count their rounds alike, so the number read from the world
    // ranking serves for both.
    EXPECT_EQ(user.Read<CNimbraLeagueNewSeason>().Int(CNimbraLeagueNewSeason::Field::SeasonRound), round);

    // The two alarms are marked separately, and after that each record is refused.
    user.RequestUpdateMyClubAlarm(eKZPMSGClubAlarm::WorldRankingNewSeason);
    user.RequestUpdateMyClubAlarm(eKZPMSGClubAlarm::NimbraLeagueNewSeason);
    user.RequestWorldRankingNewSeasonAlarm();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::WorldRankingNewSeasonAlarm_IsNotMadeNewSeason));
    user.RequestNimbraLeagueNewSeasonAlarm();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::NimbraLeagueNewSeasonAlarm_IsNotMadeNewSeason));
}

TEST_F(ServerSeasonEnds, LeagueOneGoesUpAndPaysOnce) {
    user.RequestNimbraLeagueNewSeasonAlarm();
    EXPECT_EQ(user.Result(), ResultOf(Refusal::NimbraLeagueNewSeasonAlarm_IsNotExistSeason));
    user.RequestNimbraLeagueClubList(1, 1, 1);
    const auto table = user.Read<CNimbraLeagueClubList>();
    const int rival = table.rows.front()->Int(CNimbraLeagueClub::Field::ClubID);
    Report(eKZPMatchType::NimbraLeague, rival, 4, 0);
    // The first row belongs to league 1, where the club starts.
    const auto& row = ShippedTables().m_listNimbraLeague.at(0);
    std::vector<std::pair<int, int>> before;
    // A league row has five reward tiers. As with the world ranking, all are measured in advance
    // because the rank is still open.
    for (size_t tier = 0; tier < 5; ++tier)
        before.push_back(Holdings(row.szKeyReward1[tier], row.szKeyReward2[tier]));
    host.AdvanceClock(kToNextSeason);

    EXPECT_TRUE(Alarms().Flag(eKZPMSGClubAlarm::NimbraLeagueNewSeason));
    user.RequestNimbraLeagueNewSeasonAlarm();
    ASSERT_EQ(user.Result(), 0);
    const auto record = user.Read<CNimbraLeagueNewSeason>();
    // The record names the league and group in which the season was played, while the club itself
    // has already moved on to league 2.
    EXPECT_EQ(record.Int(CNimbraLeagueNewSeason::Field::SeasonLeagueID), 1);
    EXPECT_EQ(record.Int(CNimbraLeagueNewSeason::Field::SeasonGroupID), 1);
    const int rank = record.Int(CNimbraLeagueNewSeason::Field::SeasonRank);
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, 9);
    const auto& thresholds = KZPGlobal::m_nbleaguerankReward;
    // The position is the tier here and is not turned round as for the world ranking. With a match
    // at position 1, for example, szKeyReward1[1] and szKeyReward2[1] are paid.
    const size_t tier =
        std::ranges::find_if(thresholds, [&](int least) { return rank >= least; }) - thresholds.begin();
    const auto paid = Holdings(row.szKeyReward1[tier], row.szKeyReward2[tier]);
    EXPECT_EQ(paid.first, before[tier].first + std::stoi(row.szKeyReward1Count[tier]));
    EXPECT_EQ(paid.second, before[tier].second + std::stoi(row.szKeyReward2Count[tier]));
    // A repeated request must leave the holdings alone.
    user.RequestNimbraLeagueNewSeasonAlarm();
    EXPECT_EQ(Holdings(row.szKeyReward1[tier], row.szKeyReward2[tier]), paid) << "paid once";

    user.RequestNimbraLeagueInfo();
    EXPECT_EQ(user.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::LeagueID), 2) << "promoted";
    user.RequestNimbraLeagueSeasonHistory();
    const auto history = user.Read<CNimbraLeagueSeasonHistoryList>();
    ASSERT_EQ(history.nCount(), 1);
    // History keeps the league that was played, 1, and not the one the club was promoted to.
    EXPECT_EQ(history.rows[0]->Int(CNimbraLeagueSeasonHistory::Field::LeagueID), 1);
    EXPECT_EQ(history.rows[0]->Int(CNimbraLeagueSeasonHistory::Field::Win), 1);
    user.RequestNimbraLeagueClubList(2, 1, 1);
    EXPECT_EQ(user.Read<CNimbraLeagueClubList>().nCount(), 9) << "the free place of league 2";
}

TEST_F(ServerSeasonEnds, APromotionIntoAFullLeagueOpensAGroupOfNine) {
    const ServerUser second(host.Game(), "Beta FC");
    // The second club is moved into group 1 of league 2, where the promoted club went in the test
    // before. With that place taken, the promotion has to lead to group 2.
    Edit([&](World& world) {
        world.db.Run("UPDATE league_place SET LeagueID = 2, GroupID = 1 WHERE club = ?", {second.clubId});
    });
    user.RequestNimbraLeagueClubList(1, 1, 1);
    Report(eKZPMatchType::NimbraLeague,
           user.Read<CNimbraLeagueClubList>().rows.front()->Int(CNimbraLeagueClub::Field::ClubID), 4, 0);
    host.AdvanceClock(kToNextSeason);
    user.RequestNimbraLeagueInfo();
    const auto info = user.Read<CNimbraLeagueInfo>();
    ASSERT_EQ(info.Int(CNimbraLeagueInfo::Field::LeagueID), 2) << "promoted";
    // Group 2 did not need to exist before; the promotion itself brings it about.
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::GroupID), 2);
    user.RequestNimbraLeagueClubList(2, 2, 1);
    EXPECT_EQ(user.Read<CNimbraLeagueClubList>().nCount(), 9);
    user.RequestNimbraLeagueOtherLeagueInfo(2, 1);
    EXPECT_EQ(user.LastReply().Param(), 2);
}

TEST_F(ServerSeasonEnds, TheMasterLeaguesLastGoDownAndAClubThatPlayedNothingStays) {
    // The club is put straight into league 7, as climbing there would take a season for each
    // league.
    Edit([&](World& world) {
        world.db.Run("UPDATE league_place SET LeagueID = 7, GroupID = 1 WHERE club = ?", {user.clubId});
    });
    // A single 0:5 defeat is meant to leave the club near the bottom, which the rank check below
    // confirms before relegation is tested.
    Report(eKZPMatchType::NimbraLeague, 64, 0, 5);
    host.AdvanceClock(kToNextSeason);
    user.RequestNimbraLeagueNewSeasonAlarm();
    EXPECT_GT(user.Read<CNimbraLeagueNewSeason>().Int(CNimbraLeagueNewSeason::Field::SeasonRank), 6);
    user.RequestNimbraLeagueInfo();
    const auto info = user.Read<CNimbraLeagueInfo>();
    EXPECT_EQ(info.Int(CNimbraLeagueInfo::Field::LeagueID), 6);

    // The club plays nothing in this week. Both league and group are compared, because a move to
    // another group of league 6 would not show in the league alone.
    host.AdvanceClock(7 * kDay);
    user.RequestNimbraLeagueInfo();
    EXPECT_EQ(user.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::LeagueID), 6);
    EXPECT_EQ(user.Read<CNimbraLeagueInfo>().Int(CNimbraLeagueInfo::Field::GroupID),
              info.Int(CNimbraLeagueInfo::Field::GroupID));
}

TEST_F(ServerSeasonEnds, AMonthOfTheComputersMatchesCatchesUpQuickly) {
    // No request is sent during the month, so the one call below has to catch up on all of it.
    host.AdvanceClock(30 * kDay);
    // Only that call is timed. The steady clock is not affected by changes to the system's time.
    const auto start = std::chrono::steady_clock::now();
    user.RequestNimbraLeagueInfo();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, kQuickCatchUp);
    user.RequestNimbraLeagueOtherLeagueInfo(7, 1);
    // Wins, draws and defeats are added up over the group's rows, so a match between two of its
    // clubs counts twice.
    int played = 0;
    for (const auto& row : user.Read<CNimbraLeagueClubList>())
        played += row->Int(CNimbraLeagueClub::Field::Win) + row->Int(CNimbraLeagueClub::Field::Draw) +
                  row->Int(CNimbraLeagueClub::Field::Lose);
    // The bound grows with the day of the season: for a day value of 3 it is 2 * 28 * 3 = 168.
    // Results carried over from the earlier weeks would push the sum towards or past it.
    const int day = SeasonAt(host.Now()).day;
    EXPECT_GT(played, 0);
    EXPECT_LE(played, 2 * 28 * day) << "only this season's matches";
}

} // namespace
} // namespace prxm2::server
