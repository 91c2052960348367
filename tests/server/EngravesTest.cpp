/*
 * Mounts engraving items on player cards, releases them for GP, deletes them and combines three
 * into one of a higher grade. The fixture picks one goalkeeper and one field player of the user's
 * own club, and the tests compare the answer code, the card's slot fields and the number of items
 * left. Stock, GP and slots carry over from request to request within a test, so the steps depend
 * on their order.
 */
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

/// Every new club has engravings 132 x2, 133, 134, 135, 136 and 138.
class ServerEngraves : public ServerTest {
protected:
    int keeper = 0;
    int fielder = 0;

    // Each match overwrites the one before, so the last goalkeeper and the last field player
    // loaded are kept. Position 0 is the goalkeeper; an id would stay 0 if the club had no such
    // card.
    ServerEngraves() {
        Edit([&](World& world) {
            for (const auto& card : LoadPlayers(world, user.clubId)) {
                const int position = world.tables.GetPlayer(card->Int(PlayerField::License)).iPosition;
                (position == 0 ? keeper : fielder) = card->Int(PlayerField::ID);
            }
        });
    }

    std::shared_ptr<CPlayer> Card(int id) { return user.Players().GetPlayer(id); }
    int Items(int itemId) {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, itemId); });
        return count;
    }
    int GP() { return user.Club().Int(ClubField::GP); }
};

TEST_F(ServerEngraves, AnEngravingIsMountedReleasedForGPAndDeleted) {
    user.RequestEngraveRegister(fielder, 138, 1); // defence +2
    ASSERT_EQ(user.Result(), 0);
    // A slot is a pair of kind and value, here kind 2 (defence) and value 2.
    EXPECT_EQ(Card(fielder)->Ints<2>(PlayerField::EngraveStats1), (std::array{2, 2}));
    EXPECT_EQ(Items(138), 0);
    // Slot 1 is taken, so this is refused although 132 is in stock. The request after it names a
    // free slot, but the only 138 is already mounted.
    user.RequestEngraveRegister(fielder, 132, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EngraveRegister_AlreadyExistEngrave));
    user.RequestEngraveRegister(fielder, 138, 2);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EngraveRegister_IsNotEnoughInventoryItem));

    const int gp = GP();
    user.RequestEngraveUnregister(fielder, 1);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(GP(), gp - 30);
    EXPECT_EQ(Items(138), 1);
    EXPECT_EQ(Card(fielder)->Ints<2>(PlayerField::EngraveStats1), (std::array{0, 0}));
    user.RequestEngraveUnregister(fielder, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EngraveUnregister_IsNotExistEngrave)) << "a repeat";

    user.RequestEngraveRegister(fielder, 132, 3);
    // The refused release leaves the engraving in slot 3, where the delete then finds it. Deleting
    // goes through even with 9 GP.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::GP, 9); });
    user.RequestEngraveUnregister(fielder, 3);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::EngraveUnregister_IsNotEnoughGP));
    user.RequestDeleteEngrave(fielder, 3);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Card(fielder)->Int(PlayerField::EngraveStats3), 0);
    // The club began with two: one was mounted and deleted, and the other never left the stock.
    EXPECT_EQ(Items(132), 1) << "a deleted engraving is gone";
    user.RequestDeleteEngrave(fielder, 3);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::DeleteEngrave_IsNotExistEngrave));
}

TEST_F(ServerEngraves, WhatNoScreenSendsIsRefused) {
    const struct {
        int player, item, slot;
    } cases[] = {
        {keeper, 133, 1},                     // no defence for a goalkeeper
        {fielder, 136, 1},                    // no goalkeeping for a field player
        {fielder, 132, 0},                    // slots count from 1
        {fielder, 132, 4}, {fielder, 131, 1}, // not an engraving
        {1, 132, 1},                          // another club's card
    };
    for (const auto& [player, item, slot] : cases) {
        user.RequestEngraveRegister(player, item, slot);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << player << " " << item << " " << slot;
    }
    // The same item was refused for the field player above, so it is the player's position that
    // decides.
    user.RequestEngraveRegister(keeper, 136, 2);
    EXPECT_EQ(user.Result(), 0);
    user.RequestEngraveUnregister(1, 1);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

TEST_F(ServerEngraves, ThreeOfAGradeMakeOneOfTheNext) {
    user.RequestInventoryCombine(3, std::array{132, 132, 134});
    ASSERT_EQ(user.Result(), 0);
    // The reply packs the new engraving as value * 10 + kind, so 23 would be value 2 of kind 3.
    const int param = user.LastReply().Param();
    const int kind = param % 10;
    const int value = param / 10;
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(kind >= 1 && kind <= 5) << param;
    EXPECT_EQ(Items(132), 0);
    EXPECT_EQ(Items(134), 0);
    // Item ids run by kind within each value: kind 3 of value 2 is 3 + 10 + 126 = 139. Kind 2
    // gives 138, which the club already has one of, hence two.
    EXPECT_EQ(Items(kind + value * 5 + 126), kind == 2 ? 2 : 1);

    user.RequestInventoryCombine(3, std::array{133, 135, 138});
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "grades mixed";
    user.RequestInventoryCombine(3, std::array{133, 135, 135});
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "one 135 only";
    // A refused combination takes none of its items, not even those that were in stock.
    EXPECT_EQ(Items(133), 1);
    EXPECT_EQ(Items(135), 1);
}

} // namespace
} // namespace prxm2::server
