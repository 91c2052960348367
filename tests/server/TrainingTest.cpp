/*
 * Runs a card through the training requests and checks the user's answers, the card's fields and
 * the club's SP and items. A select moves a reserve card into the training slot, a complete, an
 * early complete or a cancel moves it back, and an initialization rolls a finished slot again.
 * Time moves only when a test advances the host's clock, so cooldowns can be met to the second.
 * Edit writes straight into the server's world to set up grades, SP, items and buildings that the
 * requests then meet.
 */
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

constexpr int kRetryItem = 122;
constexpr int kFastPassItem = 123;

/// Camp 1 lasts an hour and costs 2000 SP; camp 9 lasts eight hours.
class ServerTraining : public ServerTest {
protected:
    int reserve = 0;
    int starter = 0;

    // Keeps ids and not records, because a camp changes a card's Formation: the same lookup for a
    // reserve would find another card once this one is training.
    ServerTraining() {
        const CPlayerList players = user.Players();
        reserve = players.Find(PlayerField::Formation, kReserveSlot)->Int(PlayerField::ID);
        starter = players.Find(PlayerField::Formation, 0)->Int(PlayerField::ID);
    }

    std::shared_ptr<CPlayer> Card(int id) { return user.Players().GetPlayer(id); }
    int SP() { return user.Club().Int(ClubField::SP); }
    // The count is taken from the server's own world, and comes out through a captured variable
    // because the lambda returns nothing.
    int Items(int itemId) {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, itemId); });
        return count;
    }
    // The grade decides how many training slots are open, so tests raise it before they use slot
    // 1.
    void SetGrade(int id, int grade) {
        Edit([&](World& world) { SetPlayerField(world, id, PlayerField::Grade, grade); });
    }
    // A slot's fields lie three apart, so slot 0 reads TrainingAd1 and TrainingPn1, and slot 1
    // reads the fields three further on. The loss has to stay below the gain: with a gain of 1 it
    // can be 0 at most.
    void ExpectRolled(int id, int slot) {
        const auto card = Card(id);
        const int gain = card->Int(PlayerField::TrainingAd1 + 3 * slot);
        EXPECT_GE(gain, 1) << "a roll of nothing would read as a camp under way";
        EXPECT_LT(card->Int(PlayerField::TrainingPn1 + 3 * slot), gain);
    }
};

TEST_F(ServerTraining, ACampRunsItsHoursAndThenRollsAGainAndALoss) {
    const int sp = SP();
    user.RequestTrainingSelect(reserve, 1, 0);
    ASSERT_EQ(user.Result(), 0);
    auto card = Card(reserve);
    EXPECT_EQ(card->Int(PlayerField::Formation), kTrainingSlot);
    EXPECT_EQ(card->Int(PlayerField::TrainingID1), 1);
    EXPECT_EQ(card->Int(PlayerField::TrainingCool), kHour);
    EXPECT_EQ(SP(), sp - 2000);

    // Stops 10 short of the hour and then adds exactly 10, which pins the boundary: a camp may be
    // completed at the very moment its time is up.
    host.AdvanceClock(kHour - 10);
    user.RequestTrainingComplete(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingComplete_RemainTrainingCool));
    host.AdvanceClock(10);
    user.RequestTrainingComplete(reserve);
    ASSERT_EQ(user.Result(), 0);
    card = Card(reserve);
    EXPECT_EQ(card->Int(PlayerField::Formation), kReserveSlot);
    // The finished camp keeps its id in the slot, so the id alone does not tell that a camp is
    // under way.
    EXPECT_EQ(card->Int(PlayerField::TrainingID1), 1);
    ExpectRolled(reserve, 0);

    // Holds the whole set of fields, so that a refused repeat which rolled again or moved the card
    // would show.
    const auto rolled = card->param;
    user.RequestTrainingComplete(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingComplete_PlayerIsNotTraining)) << "a repeat";
    EXPECT_EQ(Card(reserve)->param, rolled);
}

TEST_F(ServerTraining, ACampIsRefusedWhatItsRulesForbid) {
    SetGrade(reserve, 3); // two slots
    user.RequestTrainingSelect(reserve, 7, 0);
    ASSERT_EQ(user.Result(), 0);
    // Sent before the clock has moved, this must leave the camp running, since the request after
    // four hours still has to succeed.
    user.RequestTrainingComplete(reserve);
    host.AdvanceClock(4 * kHour);
    user.RequestTrainingComplete(reserve);
    ASSERT_EQ(user.Result(), 0);

    // Slot 0 holds the finished camp 7 here, which the first row needs: the same camp is refused
    // in slot 1.
    const struct {
        int player, camp, slot, result;
    } cases[] = {
        {reserve, 7, 1, ResultOf(Refusal::TrainingSelect_SameTraining)},
        {reserve, 1, 2, Answer::kBadRequest}, // locked by the grade
        {reserve, 99, 1, Answer::kBadRequest},
        {starter, 1, 0, ResultOf(Refusal::TrainingSelect_IsNotReservePlayer)},
        {1, 1, 0, Answer::kBadRequest}, // another club's card
    };
    // Read after camp 7 was paid for, so the check below the loop shows that none of the refused
    // requests cost anything.
    const int sp = SP();
    for (const auto& [player, camp, slot, result] : cases) {
        user.RequestTrainingSelect(player, camp, slot);
        EXPECT_EQ(user.Result(), result) << player << " " << camp << " " << slot;
    }
    EXPECT_EQ(SP(), sp);

    // Only another slot's camp counts as a duplicate. This also puts the card back in training,
    // which the next refusal depends on.
    user.RequestTrainingSelect(reserve, 7, 0);
    EXPECT_EQ(user.Result(), 0) << "the slot's own camp again";
    user.RequestTrainingSelect(reserve, 1, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingSelect_AlreadyExistTraining));

    // One SP short of camp 1's price of 2000.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::SP, 1999); });
    // The first card is still in its camp, so this lookup finds a different reserve, and SP is the
    // only thing left to refuse.
    const int other = user.Players().Find(PlayerField::Formation, kReserveSlot)->Int(PlayerField::ID);
    user.RequestTrainingSelect(other, 1, 0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingSelect_IsNotEnoughSP));
}

TEST_F(ServerTraining, PassesFinishACampAndRollItAgain) {
    // Both counts are taken before the first request, so the later checks for one item less also
    // prove that refused requests used none.
    const int passes = Items(kFastPassItem);
    const int retries = Items(kRetryItem);
    user.RequestTrainingEarlyComplete(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingEarlyComplete_PlayerIsNotTraining));
    // Camp 9 would take eight hours and this test never advances the clock, so only the pass can
    // end it.
    user.RequestTrainingSelect(reserve, 9, 0);
    user.RequestTrainingInitialization(reserve, 0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingInitialization_IsNotReservePlayer));
    user.RequestTrainingEarlyComplete(reserve);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Card(reserve)->Int(PlayerField::Formation), kReserveSlot);
    ExpectRolled(reserve, 0);
    EXPECT_EQ(Items(kFastPassItem), passes - 1);

    user.RequestTrainingInitialization(reserve, 0);
    ASSERT_EQ(user.Result(), 0);
    // Checks only the range of the new roll, since a second roll may well equal the first.
    ExpectRolled(reserve, 0);
    EXPECT_EQ(Items(kRetryItem), retries - 1);
    // Opens slot 1, so that the refusal comes from the slot being empty and not from the grade.
    SetGrade(reserve, 5);
    user.RequestTrainingInitialization(reserve, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingInitialization_IsNotExistInitTraining)) << "empty";

    // One of each item has been spent, so taking the remaining retries - 1 and passes - 1 leaves
    // none.
    Edit([&](World& world) {
        ASSERT_TRUE(TakeItem(world, user.clubId, kRetryItem, retries - 1));
        ASSERT_TRUE(TakeItem(world, user.clubId, kFastPassItem, passes - 1));
    });
    user.RequestTrainingInitialization(reserve, 0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingInitialization_IsNotEnoughInventoryItem));
    user.RequestTrainingSelect(reserve, 1, 1);
    user.RequestTrainingEarlyComplete(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingEarlyComplete_IsNotEnoughInventoryItem));
}

TEST_F(ServerTraining, ACancelEmptiesOnlyTheCampUnderWay) {
    SetGrade(reserve, 3);
    user.RequestTrainingSelect(reserve, 1, 0);
    user.RequestTrainingEarlyComplete(reserve);
    // Slot 0 is finished and kept for comparison before slot 1 starts, so the cancel has something
    // it could wrongly erase.
    const auto finished = Card(reserve);
    const int sp = SP();
    user.RequestTrainingSelect(reserve, 2, 1);
    user.RequestTrainingCancel(reserve);
    ASSERT_EQ(user.Result(), 0);
    const auto card = Card(reserve);
    EXPECT_EQ(card->Int(PlayerField::Formation), kReserveSlot);
    EXPECT_EQ(card->Int(PlayerField::TrainingCool), 0);
    EXPECT_EQ(card->Int(PlayerField::TrainingID2), 0);
    // Reads three fields in a row from TrainingID1, which are slot 0's camp, gain and loss.
    EXPECT_EQ(card->Ints<3>(PlayerField::TrainingID1), finished->Ints<3>(PlayerField::TrainingID1));
    EXPECT_EQ(SP(), sp - 2000) << "the camp is not paid back";
    user.RequestTrainingCancel(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TrainingCancel_PlayerIsNotTraining));
}

TEST_F(ServerTraining, TheTrainingGroundShortensCamps) {
    Edit([&](World& world) {
        world.db.Run("UPDATE building SET Level = 10 WHERE club = ? AND ID = 4", {user.clubId});
    });
    user.RequestTrainingSelect(reserve, 9, 0);
    // At level 10 the ground takes a tenth off: 8 hours become 7 hours 12 minutes. Multiplying
    // before dividing keeps the integer result exact.
    EXPECT_EQ(Card(reserve)->Int(PlayerField::TrainingCool), 8 * kHour * 90 / 100);
}

} // namespace
} // namespace prxm2::server
