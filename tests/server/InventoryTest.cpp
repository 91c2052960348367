/*
 * Combines pieces into whole items at ten to one and checks what the club then holds. Pieces are
 * put straight into the world, the combine goes through a user's request, and the counts are read
 * back from the world, so the checks do not rest on the reply alone.
 */
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

constexpr int kResetPiece = 101;
constexpr int kResetItem = 102;
constexpr int kEngravingPiece = 131;
constexpr int kDCardPiece = 1001;
constexpr int kDCard = 1002;

class ServerInventory : public ServerTest {
protected:
    void Give(int itemId, int count) {
        Edit([&](World& world) { AddItem(world, user.clubId, itemId, count); });
    }
    int Items(int itemId) {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, itemId); });
        return count;
    }
    // Adds up items 132 to 136, so a test need not know which of them a combine gives.
    int Engravings() {
        int count = 0;
        for (int item = 132; item <= 136; ++item)
            count += Items(item);
        return count;
    }
    // Reads the ItemCount inside the mail, not the number of mails.
    int CardMails() {
        int count = 0;
        Edit([&](World& world) {
            count = world.db.Int("SELECT ItemCount FROM mail WHERE ClubID = ? AND ItemID = ?",
                                 {user.clubId, kDCard});
        });
        return count;
    }
};

TEST_F(ServerInventory, TenPiecesMakeTheNextItemAndTheReplyNamesThePiece) {
    Give(kResetPiece, 25);
    // Read before the combine, so whatever the club already holds does not matter.
    const int whole = Items(kResetItem);
    user.RequestInventoryPieceCombine(kResetPiece, 2);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), kResetPiece);
    // Two combines take 2 * 10 of the 25 pieces. The 5 left are too few for the next request.
    EXPECT_EQ(Items(kResetPiece), 5);
    EXPECT_EQ(Items(kResetItem), whole + 2);

    user.RequestInventoryPieceCombine(kResetPiece, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::InventoryPieceCombine_IsNotEnoughPiece));
    EXPECT_EQ(Items(kResetPiece), 5) << "a refusal takes nothing";
    user.RequestInventoryPieceCombine(kResetItem, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::InventoryPieceCombine_IsNotPiece));

    // The whole items would pass the limit, so the pieces stay.
    Give(kResetItem, kItemCountLimit);
    // 5 left over and 5 more make the ten that one combine needs, so a lack of pieces cannot be
    // the reason for the refusal.
    Give(kResetPiece, 5);
    user.RequestInventoryPieceCombine(kResetPiece, 1);
    EXPECT_NE(user.Result(), 0);
    EXPECT_EQ(Items(kResetPiece), 10);
}

// A card is no inventory item, so card pieces make a card mail; engraving pieces make +1 engravings.
TEST_F(ServerInventory, CardPiecesMakeACardMailAndEngravingPiecesAnEngraving) {
    Give(kDCardPiece, 20);
    user.RequestInventoryPieceCombine(kDCardPiece, 2);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Items(kDCardPiece), 0);
    EXPECT_EQ(Items(kDCard), 0);
    EXPECT_EQ(CardMails(), 2);

    Give(kEngravingPiece, 30);
    const int engravings = Engravings();
    user.RequestInventoryPieceCombine(kEngravingPiece, 3);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), kEngravingPiece);
    EXPECT_EQ(Engravings(), engravings + 3);
    EXPECT_EQ(Items(kEngravingPiece), 0);
}

} // namespace
} // namespace prxm2::server
