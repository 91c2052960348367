/*
 * Checks that deeds are counted towards missions and that each reward is paid once, by mail. Tests
 * report deeds straight to the world, then list the missions, take rewards and read the mail
 * table. Daily missions start again each day, chains keep their count and are taken in order, and
 * tutorial missions must first be marked as reached. The last test lets a real building upgrade
 * report its own deed.
 */
#include <gmock/gmock.h>

#include "net/records/EventRecords.h"
#include "standins/server/features/Mail.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;
using testing::Pair;

// From the shipped table: daily 1 counts matches (3, for 3000 SP), daily 3 goals (10); chain 1 counts
// matches (1001: 1 for 20 GP, 1002: 5); chain 11 counts building upgrades.
constexpr int kPlayDaily = 1;
// Differs from the match mission in its deed, so a mix-up between the two counters would show.
constexpr int kGoalDaily = 3;
// Lies outside the achievements' ids, so MissionComplete rejects it and the tutorial has its own
// requests.
constexpr int kFirstTutorial = 100'001;

class ServerMissions : public ServerTest {
protected:
    // Reports the deed as a feature would, which saves playing real matches.
    void Do(Deed deed, int amount = 1) {
        Edit([&](World& world) { Report(world, user.clubId, deed, amount); });
    }

    // The row's values are the mission's ID, its count for today and whether the reward was taken.
    std::shared_ptr<CMissionDaily> Daily(int id) {
        user.RequestMissionDailyList();
        return user.Read<CMissionDailyList>().Find(eKZPMSGMissionDaily::ID, id);
    }

    /// MaxID, Count and CompleteID of a chain.
    std::vector<int> Chain(int chain) {
        user.RequestMissionList();
        for (const auto& row : user.Read<CMissionList>()) {
            // A mission's id holds its chain in the thousands: 1006 / 1000 is 1 and 11006 / 1000
            // is 11.
            if (row->Int(eKZPMSGMission::MaxID) / 1000 == chain)
                return {row->Int(eKZPMSGMission::MaxID), row->Int(eKZPMSGMission::Count),
                        row->Int(eKZPMSGMission::CompleteID)};
        }
        // An unknown chain gives an empty list, which fails the comparison instead of crashing the
        // test.
        return {};
    }

    // Item and amount of the mission rewards in the order they were sent; mails with another title
    // are left out.
    std::vector<std::pair<int, int>> Mails() {
        std::vector<std::pair<int, int>> mails;
        Edit([&](World& world) {
            for (const Row& row : world.db.Rows(
                     "SELECT ItemID, ItemCount FROM mail WHERE ClubID = ? AND Title = ? ORDER BY ID",
                     {user.clubId, static_cast<int>(MailTitle::MissionReward)}))
                mails.emplace_back(row.Int("ItemID"), row.Int("ItemCount"));
        });
        return mails;
    }

    // The flag tells that a reward is waiting to be taken.
    bool MissionAlarm() {
        user.RequestMyClubAlarm();
        return user.Read<CClubAlarm>().Flag(eKZPMSGClubAlarm::Mission);
    }
};

TEST_F(ServerMissions, TheListsNameEveryMissionOfTheTableAndEachChainOnce) {
    user.RequestMissionAllList();
    ASSERT_EQ(user.Result(), 0);
    const auto daily = user.Read<CMissionDailyList>();
    const auto chains = user.Read<CMissionList>();
    const auto tutorial = user.Read<CMissionTutorialList>();
    EXPECT_EQ(daily.nCount(), 9);
    EXPECT_EQ(tutorial.nCount(), 16);
    ASSERT_EQ(chains.nCount(), 11);
    // Each chain is one row that names its last mission, so 1006 stands for 1001 to 1006. Row 10
    // is chain 11, as the rows follow the chains' order.
    EXPECT_THAT(chains.rows[0]->param, ElementsAre("1006", "0", "0"));
    EXPECT_THAT(chains.rows[10]->param, ElementsAre("11006", "0", "0"));
}

TEST_F(ServerMissions, DeedsCountTodayAndForEverAndADayStartsAfresh) {
    Do(Deed::MatchPlayed);
    Do(Deed::Goal, 4);
    Do(Deed::Goal, 0); // tells nobody
    EXPECT_THAT(Daily(kPlayDaily)->param, ElementsAre("1", "1", "0"));
    EXPECT_THAT(Daily(kGoalDaily)->param, ElementsAre("3", "4", "0"));
    // One deed feeds both the daily mission and the chain that count it.
    EXPECT_THAT(Chain(1), ElementsAre(1006, 1, 0));
    EXPECT_THAT(Chain(3), ElementsAre(3006, 4, 0));

    host.AdvanceClock(kDay);
    EXPECT_THAT(Daily(kPlayDaily)->param, ElementsAre("1", "0", "0"));
    EXPECT_THAT(Chain(1), ElementsAre(1006, 1, 0)) << "achievements keep counting";
}

TEST_F(ServerMissions, ADailyRewardIsTakenOnceWhenItsTargetIsReached) {
    EXPECT_FALSE(MissionAlarm());
    // Two of the three matches needed, so the reward is still refused.
    Do(Deed::MatchPlayed, 2);
    user.RequestMissionDailyComplete(kPlayDaily);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionDailyComplete_IsNotClear));

    // 2 + 5 makes 7 matches, but the daily count stops at its target of 3.
    Do(Deed::MatchPlayed, 5);
    EXPECT_THAT(Daily(kPlayDaily)->param, ElementsAre("1", "3", "0")) << "up to the target";
    EXPECT_TRUE(MissionAlarm());
    user.RequestMissionDailyComplete(kPlayDaily);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(Daily(kPlayDaily)->param, ElementsAre("1", "3", "1"));
    // Item 2 is SP, so this is the mission's 3000 SP.
    EXPECT_THAT(Mails(), ElementsAre(Pair(2, 3000)));
    user.RequestMissionDailyComplete(kPlayDaily);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionDailyComplete_AlreadyComplete));
    EXPECT_EQ(Mails().size(), 1u);

    // The next day the mission can be done again.
    host.AdvanceClock(kDay);
    Do(Deed::MatchPlayed, 3);
    user.RequestMissionDailyComplete(kPlayDaily);
    EXPECT_EQ(user.Result(), 0);
}

TEST_F(ServerMissions, AChainIsTakenInOrderOneMissionAtATime) {
    // Six matches meet the targets of 1001 (1) and 1002 (5), but not that of 1003 (30).
    Do(Deed::MatchPlayed, 6);
    // Its target is reached, yet a mission is not clear while the one before it in the chain is
    // untaken.
    user.RequestMissionComplete(1002);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionComplete_IsNotClear)) << "1001 first";
    user.RequestMissionComplete(1001);
    ASSERT_EQ(user.Result(), 0);
    // Taking a reward moves CompleteID to 1001 and spends none of the six matches, which go on
    // counting towards later missions.
    EXPECT_THAT(Chain(1), ElementsAre(1006, 6, 1001));
    user.RequestMissionComplete(1001);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionComplete_AlreadyComplete));
    user.RequestMissionComplete(1002);
    ASSERT_EQ(user.Result(), 0);
    user.RequestMissionComplete(1003);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionComplete_IsNotClear)) << "30 matches";
    EXPECT_THAT(Mails(), ElementsAre(Pair(1, 20), Pair(103, 5)));

    // Ids outside the achievements, or missing from the table, are not the client's.
    for (const int id : {5, 1007, 100'001}) {
        user.RequestMissionComplete(id);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << id;
    }
}

TEST_F(ServerMissions, ATutorialRewardWaitsForItsMissionToBeReached) {
    // A tutorial mission takes two requests: Clear marks it as reached and Complete then takes the
    // reward. Complete alone is refused.
    user.RequestMissionTutorialComplete(kFirstTutorial);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionTutorialComplete_IsNotClear));
    user.RequestMissionTutorialClear(kFirstTutorial);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_TRUE(MissionAlarm());
    user.RequestMissionTutorialComplete(kFirstTutorial);
    ASSERT_EQ(user.Result(), 0);
    user.RequestMissionTutorialComplete(kFirstTutorial);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MissionTutorialComplete_AlreadyComplete));
    EXPECT_THAT(Mails(), ElementsAre(Pair(2, 5000)));
    user.RequestMissionTutorialList();
    // The ID, then the marks for reached and for taken.
    EXPECT_THAT(user.Read<CMissionTutorialList>().Find(eKZPMSGMissionTutorial::ID, kFirstTutorial)->param,
                ElementsAre("100001", "1", "1"));
}

// The features report their own deeds once their work is done; a refused call reports nothing.
TEST_F(ServerMissions, TheGamesOwnCallsCountTheirDeeds) {
    user.RequestBuildingUpgrade(2);
    ASSERT_EQ(user.Result(), 0);
    user.RequestBuildingUpgrade(3); // one upgrade at a time
    EXPECT_NE(user.Result(), 0);
    // The count is 1, not 2, because the second upgrade was refused.
    EXPECT_THAT(Chain(11), ElementsAre(11006, 1, 0));
}

} // namespace
} // namespace prxm2::server
