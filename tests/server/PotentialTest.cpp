/*
 * Drives card growth through requests: feeding experience, breaking through to a level, spending
 * and taking back points, and combining two cards. The fixture sorts the club's cards into one
 * target, one starter and the remaining reserves, and the tests pick reserves by index, so a card
 * fed away early in a test is gone for the rest of it. Set and Edit write a wanted state straight
 * into the world, and the requests then act on that state.
 */
#include <gmock/gmock.h>

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;

/// The table's first levels are reached at 10 and 22 exp; level 1 costs 1000 SP and one item 103.
class ServerPotential : public ServerTest {
protected:
    int target = 0;
    int starter = 0;
    std::vector<int> reserves;

    // The last reserve becomes the target and leaves the list, so a test that feeds reserves[i]
    // cannot feed the target by accident. The starter is the first card outside the reserve slot.
    // Tests index up to reserves[3], so the club needs at least five reserve cards.
    ServerPotential() {
        for (const auto& card : user.Players()) {
            const int id = card->Int(PlayerField::ID);
            if (card->Int(PlayerField::Formation) == kReserveSlot)
                reserves.push_back(id);
            else if (starter == 0)
                starter = id;
        }
        target = reserves.back();
        reserves.pop_back();
    }

    std::shared_ptr<CPlayer> Card(int id) { return user.Players().GetPlayer(id); }
    // The count is read from the world's inventory, so it shows what the server holds after the
    // last request.
    int Items(int itemId) {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, itemId); });
        return count;
    }
    void Set(int id, PlayerField field, int value) {
        Edit([&](World& world) { SetPlayerField(world, id, field, value); });
    }
    // The five amounts belong to five experience items in a fixed order: the first is item 104,
    // worth 10 exp, and the last is item 108, worth 100.
    void Feed(std::vector<int> cards, std::array<int, 5> items = {}) {
        user.RequestPotentialExp(target, static_cast<int>(cards.size()), cards, items[0], items[1], items[2],
                                 items[3], items[4]);
    }
};

TEST_F(ServerPotential, CardsAndItemsAreFedAsExperience) {
    const int pieces = Items(131);
    // Two cards at 1 exp each, two items at 10 and one at 100 make 2 + 20 + 100 = 122.
    Feed({reserves[0], reserves[1]}, {2, 0, 0, 0, 1});
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Card(target)->Int(PlayerField::PotentialExp), 2 * 1 + 2 * 10 + 100);
    EXPECT_FALSE(Card(reserves[0]));
    EXPECT_FALSE(Card(reserves[1]));
    EXPECT_EQ(Items(104), 3);
    EXPECT_EQ(Items(108), 0);
    EXPECT_EQ(Items(131), pieces + 2) << "a piece for each card";

    // A locked card may not be fed, which the third case below relies on.
    Set(reserves[2], PlayerField::Locking, 1);
    // The cases build on the feeding above: the single item 108 is spent and reserves[0] no longer
    // exists. A card named twice, the target itself and an empty request are malformed, so they
    // get kBadRequest and not a refusal of their own.
    const struct {
        std::vector<int> cards;
        std::array<int, 5> items;
        int result;
    } refused[] = {
        {{}, {0, 0, 0, 0, 1}, ResultOf(Refusal::PotentialExp_IsNotExistExpItem)},
        {{starter}, {}, ResultOf(Refusal::PotentialExp_IsNotExistCombinePlayer)},
        {{reserves[2]}, {}, ResultOf(Refusal::PotentialExp_IsNotExistCombinePlayer)}, // locked
        {{reserves[0]}, {}, ResultOf(Refusal::PotentialExp_IsNotExistCombinePlayer)}, // used up
        {{target}, {}, Answer::kBadRequest},
        {{reserves[3], reserves[3]}, {}, Answer::kBadRequest},
        {{}, {}, Answer::kBadRequest},
    };
    for (const auto& [cards, items, result] : refused) {
        Feed(cards, items);
        EXPECT_EQ(user.Result(), result) << testing::PrintToString(cards);
    }
    // Still the 122 from the first feeding, so none of the refused requests added anything.
    EXPECT_EQ(Card(target)->Int(PlayerField::PotentialExp), 122);
    EXPECT_TRUE(Card(reserves[3]));

    // One card and one item 104 would give 4640 + 1 + 10 = 4651, which is cut to 4647. The card
    // then stands at the limit, so the next feeding is refused.
    Set(target, PlayerField::PotentialExp, 4640);
    Feed({reserves[3]}, {1, 0, 0, 0, 0});
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Card(target)->Int(PlayerField::PotentialExp), 4647) << "no more than the top level's";
    Feed({}, {1, 0, 0, 0, 0});
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialExp_AlreadyMaxPotential));
}

TEST_F(ServerPotential, ABreakthroughGrantsOneLevelThatTheExperienceReached) {
    user.RequestPotentialBreakthrough(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialBreakthrough_IsNotEnoughExp));
    // With 22 exp two levels are within reach, yet one request grants one. The second level stays
    // open, so the refusals below come from the missing item and SP and not from the experience.
    Set(target, PlayerField::PotentialExp, 22); // level 2 reached
    const int sp = user.Club().Int(ClubField::SP);
    const int gems = Items(103);
    user.RequestPotentialBreakthrough(target);
    ASSERT_EQ(user.Result(), 0);
    const auto players = user.Read<CPlayerList>();
    EXPECT_EQ(players.First()->Int(PlayerField::ID), target) << "the card comes first";
    EXPECT_EQ(players.First()->Int(PlayerField::Potential), 1);
    EXPECT_EQ(players.nCount(), user.Players().nCount());
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp - 1000);
    EXPECT_EQ(Items(103), gems - 1);

    // One item went into the breakthrough, so taking gems - 1 leaves none.
    Edit([&](World& world) { ASSERT_TRUE(TakeItem(world, user.clubId, 103, gems - 1)); });
    user.RequestPotentialBreakthrough(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialBreakthrough_IsNotEnoughUpgrade));
    // Item 103 is still missing here, so this answer also shows that SP is checked before the
    // item.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::SP, 0); });
    user.RequestPotentialBreakthrough(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialBreakthrough_IsNotEnoughSP));
    EXPECT_EQ(Card(target)->Int(PlayerField::Potential), 1);

    // Experience, SP and item are all short by now, but the top level is reported first.
    Set(target, PlayerField::Potential, 50);
    user.RequestPotentialBreakthrough(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialBreakthrough_AlreadyMaxPotential));
}

TEST_F(ServerPotential, PointsGoToAGroupOrAreSpreadAndComeBackForAnItem) {
    const auto points = [&] { return Card(target)->Ints<4>(PlayerField::Attack); };
    // Potential 6 gives six points to spend.
    Set(target, PlayerField::Potential, 6);
    user.RequestPotentialStats(target, 2);
    ASSERT_EQ(user.Result(), 0);
    user.RequestPotentialStats(target, 2);
    EXPECT_THAT(points(), ElementsAre(0, 2, 0, 0));
    // Group 0 spreads the four points left. From 0,2,0,0 they go to 1,2,0,0, then 1,2,1,0, then
    // 1,2,1,1 and last 2,2,1,1, so a tie goes to the earlier group.
    user.RequestPotentialStats(target, 0);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(points(), ElementsAre(2, 2, 1, 1)) << "each to the group that has fewest";
    user.RequestPotentialStats(target, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialStats_IsNotEnoughStats));
    // No points are left either, but a group out of range is rejected as a bad request first.
    user.RequestPotentialStats(target, 5);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);

    user.RequestPotentialInitialization(target);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(points(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Items(102), 0);
    // With no points spent, that refusal comes before the one for the missing item 102. Spending a
    // point next gets past it and reaches the item check.
    user.RequestPotentialInitialization(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialInitialization_IsNotExistPotential));
    user.RequestPotentialStats(target, 3);
    user.RequestPotentialInitialization(target);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::PotentialInitialization_IsNotEnoughInitialization));
}

TEST_F(ServerPotential, ACombineImprovesTheCardAndUsesUpTheOther) {
    int gradeUps = 0;
    // Whether the grade rises varies from round to round, so the test repeats the combine and
    // branches on what the reply reports.
    for (int round = 0; round < 30; ++round) {
        int material = 0;
        // Each round starts from the same state: exactly the SP that one combine costs, the target
        // back at grade 1 and a fresh material card.
        Edit([&](World& world) {
            SetClubField(world, user.clubId, ClubField::SP, 50'000);
            SetPlayerField(world, target, PlayerField::Grade, 1);
            material = AddPlayer(world, user.clubId, 10101, 2);
        });
        // Both cards are fetched before the request, because the material is gone afterwards and
        // the target has new values.
        const auto before = Card(target);
        const auto used = Card(material);
        user.RequestCombine(target, material);
        ASSERT_EQ(user.Result(), 0);
        const auto after = user.Read<CPlayerList>().First();
        const bool isGradeUp = user.LastReply().Param() != 0;
        ASSERT_EQ(after->Int(PlayerField::ID), target);
        EXPECT_FALSE(Card(material));
        EXPECT_EQ(user.Club().Int(ClubField::SP), 0);
        EXPECT_EQ(after->Int(PlayerField::Grade), isGradeUp ? 2 : 1);
        gradeUps += isGradeUp;
        // Without a grade rise each base value becomes the higher of the two cards, so 2 and 4
        // give 4. With a rise it is at least 3 and not below the target's old value.
        for (int base = 0; base < 4; ++base) {
            const PlayerField field = PlayerField::BaseAttack + base;
            const int kept = std::max(before->Int(field), used->Int(field));
            if (isGradeUp)
                EXPECT_GE(after->Int(field), std::max(before->Int(field), 3));
            else
                EXPECT_EQ(after->Int(field), kept);
        }
    }
    // Both outcomes must occur within the 30 rounds, or one of the branches above was not tested.
    EXPECT_GT(gradeUps, 0);
    EXPECT_LT(gradeUps, 30);
}

TEST_F(ServerPotential, ACombineIsRefusedWhatItsRulesForbid) {
    int strong = 0;
    Edit([&](World& world) { strong = AddPlayer(world, user.clubId, 10101, 3); });
    Set(reserves[1], PlayerField::Locking, 1);
    // The cases cover, in order, an unknown target, an unknown material, a material in the
    // line-up, a locked one, grades too far apart and a card combined with itself.
    const struct {
        int player, material, result;
    } cases[] = {
        {1, reserves[0], ResultOf(Refusal::Combine_IsNotExistPlayer)},
        {target, 1, ResultOf(Refusal::Combine_IsNotExistCombinePlayer)},
        {target, starter, ResultOf(Refusal::Combine_IsNotReservePlayer)},
        {target, reserves[1], ResultOf(Refusal::Combine_IsNotReservePlayer)},
        {target, strong, Answer::kBadRequest}, // grades 1 and 3
        {target, target, Answer::kBadRequest},
    };
    for (const auto& [player, material, result] : cases) {
        user.RequestCombine(player, material);
        EXPECT_EQ(user.Result(), result) << player << " " << material;
    }
    // One SP short of the price, and the material must survive the refusal.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::SP, 49'999); });
    user.RequestCombine(target, reserves[0]);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::Combine_IsNotEnoughSP));
    EXPECT_TRUE(Card(reserves[0]));
}

} // namespace
} // namespace prxm2::server
