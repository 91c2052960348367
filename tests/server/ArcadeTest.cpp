#include "standins/server/features/Arcade.h"
#include "net/records/MatchRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using ServerArcade = ServerTest;

constexpr int kFirstStage = 1001;
constexpr int kBreakthroughGem = 103;

std::vector<int> Clears(const CArcadeMission& stage) {
    std::vector<int> flags;
    for (int mission = 0; mission < 5; ++mission)
        flags.push_back(stage.Int(static_cast<eKZPMSGArcadeMission>(1 + 2 * mission)));
    return flags;
}

TEST_F(ServerArcade, TheLadderListsEveryStageInOrderWithTheMissionsMet) {
    Edit([&](World& world) { WinArcadeStage(world, user.clubId, kFirstStage); });
    user.RequestArcadeMissionClear(kFirstStage, std::vector{1, 0, 1, 0, 0});
    ASSERT_EQ(user.Result(), 0);

    user.RequestArcadeInfo();
    ASSERT_EQ(user.Result(), 0);
    const auto stages = user.Read<CArcadeList>();
    ASSERT_EQ(stages.nCount(), 150);
    const auto& table = ShippedTables().m_mapArcade.Rows();
    for (int index = 0; index < 150; ++index)
        EXPECT_EQ(stages.rows[index]->Int(eKZPMSGArcade::ID), table[index].iID);
    EXPECT_EQ(stages.rows[0]->Int(eKZPMSGArcade::CompleteProgress), 2);
    EXPECT_EQ(stages.rows[1]->Int(eKZPMSGArcade::CompleteProgress), 0);
}

TEST_F(ServerArcade, AStageOpensWhenTheOneBeforeItIsWon) {
    user.RequestArcadeMatchTeamInfo(kFirstStage);
    EXPECT_EQ(user.Result(), 0);
    user.RequestArcadeMatchTeamInfo(kFirstStage + 1);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    user.RequestMatchStart(eKZPMatchType::Arcade, kFirstStage + 1);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    user.RequestArcadeMatchTeamInfo(999);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);

    Edit([&](World& world) { WinArcadeStage(world, user.clubId, kFirstStage); });
    user.RequestArcadeMatchTeamInfo(kFirstStage + 1);
    EXPECT_EQ(user.Result(), 0);
    user.RequestMatchStart(eKZPMatchType::Arcade, kFirstStage + 1);
    EXPECT_EQ(user.Result(), 0);
    // The last stage of a tab leads to the first of the next.
    Edit([&](World& world) { WinArcadeStage(world, user.clubId, 1050); });
    user.RequestArcadeMatchTeamInfo(2001);
    EXPECT_EQ(user.Result(), 0);
}

TEST_F(ServerArcade, MissionsMetAddUpAndAReportAgainIsNoError) {
    user.RequestArcadeMissionClear(kFirstStage, std::vector{1, 1, 0, 0, 0});
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "a stage never won";

    Edit([&](World& world) { WinArcadeStage(world, user.clubId, kFirstStage); });
    for (const std::vector<int>& report : {std::vector{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 0, 0, 1, 0}}) {
        user.RequestArcadeMissionClear(kFirstStage, report);
        EXPECT_EQ(user.Result(), 0);
    }
    user.RequestArcadeMissionList(kFirstStage);
    ASSERT_EQ(user.Result(), 0);
    const auto stage = user.Read<CArcadeMissionList>().First();
    EXPECT_EQ(stage->Int(eKZPMSGArcadeMission::ID), kFirstStage);
    EXPECT_EQ(Clears(*stage), (std::vector{1, 1, 0, 1, 0}));
}

TEST_F(ServerArcade, AMetMissionPaysOnceAndTheLastOfFivePaysTheBonus) {
    const auto& missions = ShippedTables().m_mapArcadeMission;
    Edit([&](World& world) { WinArcadeStage(world, user.clubId, 2001); });
    user.RequestArcadeMissionComplete(2001, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ArcadeMissionComplete_IsNotClear));

    user.RequestArcadeMissionClear(2001, std::vector{1, 1, 1, 1, 1});
    const int gp = user.Club().Int(ClubField::GP);
    user.RequestArcadeMissionComplete(2001, 0);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 0);
    EXPECT_EQ(user.Club().Int(ClubField::GP), gp + missions.Get(0).iRewardCount);
    user.RequestArcadeMissionComplete(2001, 0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ArcadeMissionComplete_AlreadyComplete));

    int gems = 0;
    Edit([&](World& world) { gems = CountItem(world, user.clubId, kBreakthroughGem); });
    for (int mission = 1; mission < 5; ++mission) {
        user.RequestArcadeMissionComplete(2001, mission);
        ASSERT_EQ(user.Result(), 0);
        EXPECT_EQ(user.LastReply().Param(), mission == 4 ? 1 : 0);
    }
    Edit([&](World& world) {
        // The second tab's bonus is two gems.
        EXPECT_EQ(CountItem(world, user.clubId, kBreakthroughGem), gems + 2);
    });
    user.RequestArcadeMissionList(2001);
    const auto stage = user.Read<CArcadeMissionList>().First();
    for (int mission = 0; mission < 5; ++mission)
        EXPECT_EQ(stage->Int(static_cast<eKZPMSGArcadeMission>(2 + 2 * mission)), 1);
}

} // namespace
} // namespace prxm2::server
