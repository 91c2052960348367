#include <gmock/gmock.h>

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kStadium = 2;

/// Level 1 takes a minute and 1500 SP; the stadium pays 2000 SP every 4 hours from then on.
class ServerBuildings : public ServerTest {
protected:
    std::shared_ptr<CBuilding> Building(int id) {
        user.RequestBuildingList();
        return user.Read<CBuildingList>()[id - 1];
    }
    void SetLevel(int id, int level) {
        Edit([&](World& world) {
            world.db.Run("UPDATE building SET Level = ? WHERE club = ? AND ID = ?", {level, user.clubId, id});
        });
    }
    std::vector<std::pair<int, int>> Mails() {
        std::vector<std::pair<int, int>> mails;
        Edit([&](World& world) {
            for (const Row& row : world.db.Rows(
                     "SELECT ItemID, ItemCount FROM mail WHERE ClubID = ? ORDER BY ID", {user.clubId}))
                mails.emplace_back(row.Int("ItemID"), row.Int("ItemCount"));
        });
        return mails;
    }
    int SP() { return user.Club().Int(ClubField::SP); }
};

TEST_F(ServerBuildings, AnUpgradeIsBuiltCompletedAndThenPaysItsRewardByMail) {
    const int sp = SP();
    user.RequestBuildingUpgrade(kStadium);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(SP(), sp - 1500);
    EXPECT_THAT(Building(kStadium)->param, ElementsAre("2", "0", "1", "60", "0", "0"));

    user.RequestBuildingUpgrade(3);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "one upgrade at a time";
    user.RequestBuildingUpgradeComplete(kStadium);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "not built yet";
    host.AdvanceClock(60);
    user.RequestBuildingUpgradeComplete(kStadium);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(Building(kStadium)->param, ElementsAre("2", "1", "0", "0", "1", "14400"));
    user.RequestBuildingUpgradeComplete(kStadium);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "a repeat";

    user.RequestBuildingReward(kStadium);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "not ready";
    host.AdvanceClock(4 * kHour);
    EXPECT_EQ(Building(kStadium)->Int(eKZPMSGBuilding::RewardCool), 0);
    user.RequestBuildingReward(kStadium);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(Mails(), ElementsAre(Pair(2, 2000)));
    EXPECT_EQ(Building(kStadium)->Int(eKZPMSGBuilding::RewardCool), 4 * kHour);
    user.RequestBuildingReward(kStadium);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "a repeat";
    EXPECT_EQ(Mails().size(), 1);
}

TEST_F(ServerBuildings, TheOfficeCapsTheOthersAndPaysForEachLevel) {
    SetLevel(kStadium, 1);
    user.RequestBuildingUpgrade(kStadium);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "as high as the office";
    user.RequestBuildingUpgrade(1);
    host.AdvanceClock(3 * kMinute);
    user.RequestBuildingUpgradeComplete(1);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Building(1)->Int(eKZPMSGBuilding::Level), 2);
    EXPECT_EQ(Building(1)->Int(eKZPMSGBuilding::Reward), 0);
    EXPECT_THAT(Mails(), ElementsAre(Pair(1, 14))) << "level 2's GP";
    user.RequestBuildingUpgrade(kStadium);
    EXPECT_EQ(user.Result(), 0);

    SetLevel(1, 50);
    user.RequestBuildingUpgrade(1);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "the top level";
}

TEST_F(ServerBuildings, PermitsAndSPArePaidFromTheNextLevelsRow) {
    SetLevel(1, 10);
    SetLevel(3, 2); // level 3 takes 6500 SP and one permit
    Edit([&](World& world) { world.db.Run("UPDATE inventory SET amount = 0 WHERE item = 201"); });
    user.RequestBuildingUpgrade(3);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    Edit([&](World& world) {
        AddItem(world, user.clubId, 201, 1);
        SetClubField(world, user.clubId, ClubField::SP, 0);
    });
    user.RequestBuildingUpgrade(3);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::SP, 8000); });
    user.RequestBuildingUpgrade(3);
    ASSERT_EQ(user.Result(), 0);
    Edit([&](World& world) { EXPECT_EQ(CountItem(world, user.clubId, 201), 0); });
    EXPECT_EQ(SP(), 8000 - 6500);
}

TEST_F(ServerBuildings, TheListAlwaysHoldsSevenInOrder) {
    Edit([&](World& world) { world.db.Run("DELETE FROM building WHERE ID IN (1, 5)"); });
    user.RequestBuildingList();
    const auto list = user.Read<CBuildingList>();
    ASSERT_EQ(list.nCount(), 7);
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(list[id - 1]->Int(eKZPMSGBuilding::ID), id);
    EXPECT_EQ(list[0]->Int(eKZPMSGBuilding::Level), 1);
}

} // namespace
} // namespace prxm2::server
