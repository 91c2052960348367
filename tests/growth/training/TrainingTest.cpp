// Training camps on the player's detail page, against the local server.

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "growth/training/KZPCtrlTrainingDesc.h"
#include "growth/training/KZPCtrlTrainingSelector.h"
#include "tests/growth/GrowthSlots.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPCtrlPopupMsg.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Widget paths count the slots from 0 and the table's columns from 1: trainingSlots/0 shows
// TrainingID1, and trainingSlots/1 shows TrainingID2 with its TrainingAd2 and TrainingPn2.
class Training : public GrowthSlotsTest {
protected:
    static KZPCtrlTrainingSelector& Chooser() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlTrainingSelector>(eCtrl::PopupTrainingSelector);
    }

    // Rows are named after their camp's number. Inactive rows stay among the grid's children, so
    // they are skipped here. The numbers come in the order of the children, which the tests
    // compare as well.
    static std::vector<int> Listed() {
        std::vector<int> camps;
        for (const Object* row : Chooser().m_ctrlView->GetGridRoot().Children()) {
            if (row->IsActive())
                camps.push_back(ParseInt(row->Name()));
        }
        return camps;
    }

    // The fill runs from 0 to 1, the share of the camp's time that has passed.
    static float Gauge(int slot) {
        return RequireTarget(Format("trainingSlots/{0}/sprGage", slot)).Require<Sprite>().fillAmount;
    }
};

TEST_F(Training, TheGradeUnlocksSlotsAndARunningCampCountsDownToItsCompletion) {
    // Grade 3 opens slots 0 and 1 and leaves slot 2 locked. Four hours are 14400 seconds, so 3600
    // left give a gauge of 1 - 3600 / 14400 = 0.75. The tolerance of 0.01 allows for the seconds
    // the test itself takes.
    const int id = ShowReserve();
    // Camp 5 lasts four hours, so with one hour left it is three quarters done.
    Sql("UPDATE player SET Grade = 3, Formation = 999, TrainingID1 = 5, training_until = now() + 3600 "
        "WHERE ID = {0}",
        id);
    EXPECT_TRUE(IsShown("trainingSlots/0/Progress"));
    EXPECT_FALSE(IsShown("trainingSlots/1/sprLock"));
    EXPECT_TRUE(IsShown("trainingSlots/1/sprAdd"));
    EXPECT_TRUE(IsShown("trainingSlots/2/sprLock"));
    EXPECT_NEAR(Gauge(0), 0.75f, 0.01f);

    // Slot 1 is open and empty, yet the camp running in slot 0 bars a second one: a message comes
    // in place of the chooser.
    Tap("trainingSlots/1/sprAdd");
    EXPECT_TRUE(IsShown("\"A player in training cannot join the squad.\""));
    EXPECT_FALSE(IsShown("PopupTrainingSelector"));

    Tap("trainingSlots/0/sprIcon");
    EXPECT_TRUE(IsShown("trainingDesc/btnImmediate"));
    EXPECT_FALSE(IsShown("trainingDesc/btnComplete"));
    // A moment of the hour has gone by when the text is read, so it shows 59 and no longer a full
    // hour.
    EXPECT_THAT(Text("trainingDesc/lblRemainTime"), HasSubstr("59"));
    Tap("trainingDesc/btnClose");

    // When the countdown ends with the page open, the slot's description offers to complete the camp, and
    // takes the place of an engraving's.
    Sql("UPDATE player SET training_until = now() + 2 WHERE ID = {0}", id);
    // The description was closed above and must not come back with the new data, so that its later
    // appearance can be put down to the countdown's end.
    EXPECT_FALSE(IsShown("trainingDesc"));
    Tap("engraveSlots/0/sprAdd");
    EXPECT_TRUE(IsShown("engraveDesc"));
    // Three seconds outlast the two that were set, so the camp ends while the engraving's
    // description is open.
    RunFor(3);
    EXPECT_TRUE(IsShown("trainingDesc/btnComplete"));
    EXPECT_FALSE(IsShown("engraveDesc"));
    EXPECT_EQ(Text("trainingSlots/0/lblProgrees"), "Complete");
    EXPECT_FLOAT_EQ(Gauge(0), 1);

    // A second press while the new player list is on its way sends nothing more (the loading cover keeps
    // taps off, so the press is made straight on the description).
    server.Spoil(eKZPMessage::MyClubData, InProcessServer::Fault::Slow(2));
    Tap("trainingDesc/btnComplete");
    // The count is taken after the tap, and the wait ends when it rises. The second press
    // therefore lands after the completion has led to a request for the new list, and before the
    // slowed list arrives.
    const int asked = server.CountCalls(eKZPMessage::MyClubData);
    ASSERT_TRUE(RunUntil([&] { return server.CountCalls(eKZPMessage::MyClubData) > asked; }));
    RequireTarget("trainingDesc").Require<KZPCtrlTrainingDesc>().OnClickTrainingComplete();
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::TrainingComplete), 1);
}

TEST_F(Training, TheDescriptionClosesOnceItsSlotHoldsNoCamp) {
    const int id = ShowReserve();
    // Every case changes the row behind slot 1 while its description is open. The description may
    // stay as long as the slot is unlocked and holds a camp.
    const struct {
        const char* change;
        bool staysOpen;
    } cases[] = {
        {"TrainingAd2 = 3", true},                                    // a new roll is shown
        {"Grade = 1", false},                                         // the slot is locked for this card
        {"TrainingID2 = 0, TrainingAd2 = 0, TrainingPn2 = 0", false}, // the slot is empty
    };
    for (const auto& [change, staysOpen] : cases) {
        // The row is set up afresh for each case, because the one before may have locked or
        // emptied the slot.
        Sql("UPDATE player SET Grade = 3, TrainingID2 = 7, TrainingAd2 = 2, TrainingPn2 = 1 WHERE ID = {0}",
            id);
        Tap("trainingSlots/1/sprIcon");
        ASSERT_TRUE(IsShown("trainingDesc/btnRetry"));
        Sql(std::string("UPDATE player SET ") + change + " WHERE ID = {0}", id);
        EXPECT_EQ(IsShown("trainingDesc"), staysOpen) << change;
        if (staysOpen) {
            // The roll went from 2 to 3, so the open description must have been filled in again
            // and not merely left standing.
            EXPECT_THAT(Text("trainingDesc/lblContent1"), HasSubstr("▲3"));
        }
    }
}

TEST_F(Training, CallingOffACampClosesItsDescription) {
    const int id = ShowReserve();
    Sql("UPDATE player SET Formation = 999, TrainingID1 = 5, training_until = now() + 3600 WHERE ID = {0}",
        id);
    Tap("trainingSlots/0/sprIcon");
    Tap("trainingDesc/btnCallOff");
    Tap("PopupMsg/btnOK");
    // This is checked twice: directly after the OK, and again when the server's answer and the new
    // data are in, since a refresh must not open the description again.
    EXPECT_FALSE(IsShown("trainingDesc"));
    UntilQuiet();
    EXPECT_FALSE(IsShown("trainingDesc"));
    EXPECT_TRUE(IsShown("trainingSlots/0/sprAdd"));
    // Formation leaves 999, the value set for a player in camp, for 1000.
    EXPECT_EQ(Record(id).Int(Field::Formation), 1000);
}

TEST_F(Training, TheChooserLeavesOutTheCampsOfThePlayersOtherSlots) {
    const int id = ShowReserve();
    // Slot 0 holds camp 7 and slot 2 holds camp 9. Opened for slot 1, the chooser drops both and
    // lists ten of the twelve. Opened for slot 0, it drops 9 alone: a slot's own camp stays on
    // offer, which makes eleven.
    Sql("UPDATE player SET Grade = 5, TrainingID1 = 7, TrainingAd1 = 2, TrainingPn1 = 1, TrainingID3 = 9, "
        "TrainingAd3 = 1, TrainingPn3 = 1 WHERE ID = {0}",
        id);
    Tap("trainingSlots/1/sprAdd");
    Frames(2);
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 11, 12));
    EXPECT_FALSE(RequireTarget("btnApply").Require<Button>().IsEnabled()) << "nothing is chosen yet";

    // SetPopup is called directly here because slot 0 is taken and so has no add button to tap.
    Chooser().OnClickExit();
    Chooser().SetPopup(nullptr, id, 0);
    Frames(2);
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12));

    // For a card the club no longer holds it lists nothing, rather than the last card's camps.
    Chooser().OnClickExit();
    // No card has the ID -1, so the lookup finds nothing. The rows of the last opening must be
    // cleared all the same.
    Chooser().SetPopup(nullptr, -1, 0);
    Frames(2);
    EXPECT_THAT(Listed(), testing::IsEmpty());
}

TEST_F(Training, AGoalkeepersDefenceCampsTrainGoalkeeping) {
    // For a goalkeeper the word changes both where defence is gained and where it is lost. Camp 4
    // is the counter-check: its loss is in something else and must keep its own name.
    ShowReserve(eKZPPosition::GK);
    Tap("trainingSlots/0/sprAdd");
    Frames(2);
    // Camp 2 trains defence up, camp 12 trains it down.
    EXPECT_THAT(Text("camps/2/lblAdven"), HasSubstr("Goalkeeping"));
    EXPECT_THAT(Text("camps/12/lblPanal"), HasSubstr("Goalkeeping"));
    EXPECT_THAT(Text("camps/4/lblPanal"), Not(HasSubstr("Goalkeeping")));
}

// The server's answers are scripted, so the same camp can first be refused with result 4 and then
// accepted with result 0. The chooser closes on the OK without waiting, but the news that the camp
// has begun must come from the answer.
TEST_F(Training, AStartIsToldOnlyOnceTheServerAgrees) {
    ShowReserve();
    Tap("trainingSlots/0/sprAdd");
    Frames(2);
    Tap("camps/2");
    Tap("btnApply");
    EXPECT_THAT(Text("PopupMsg/lblContent"), HasSubstr("Italy"));

    server.Spoil(eKZPMessage::TrainingSelect, InProcessServer::Fault::Result(eKZPMessage::TrainingSelect, 4));
    Tap("PopupMsg/btnOK");
    EXPECT_FALSE(IsShown("PopupTrainingSelector"));
    // The answer is still on its way here, so a message at this point would have been shown too
    // early.
    EXPECT_FALSE(IsShown("\"The camp in Italy has begun.\""));
    UntilShown("\"The player has been to this camp already.\"");

    Tap("trainingSlots/0/sprAdd");
    Frames(2);
    Tap("camps/2");
    Tap("btnApply");
    server.Spoil(eKZPMessage::TrainingSelect, InProcessServer::Fault::Result(eKZPMessage::TrainingSelect, 0));
    Tap("PopupMsg/btnOK");
    UntilShown("\"The camp in Italy has begun.\"");
    // Both attempts reached the server: the refusal does not keep the player from trying the same
    // camp again.
    EXPECT_EQ(server.CountCalls(eKZPMessage::TrainingSelect), 2);
}

TEST_F(Training, ACampThatCostsMoreSPThanTheClubHasOffersTheShop) {
    ShowReserve();
    // The balance is set below the price of camp 1, so Apply leads to the shop question and not to
    // the usual confirmation.
    Sql("UPDATE club SET SP = 1000");
    Tap("trainingSlots/0/sprAdd");
    Frames(2);
    Tap("camps/1");
    Tap("btnApply");
    EXPECT_EQ(Text("PopupMsg/lblContent"), "You are short of SP. Get more SP?");
    EXPECT_EQ(KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg).m_objRecive.Get(),
              &KZPCtrlManager::inst().GetObject())
        << "the box's answer opens the shop, and does not reach the chooser";
    Tap("PopupMsg/btnOK");
    Frames(2);
    // The OK answered the question about the shop. Had it reached the chooser, it would have
    // counted as the confirmation of a start.
    EXPECT_EQ(server.CountCalls(eKZPMessage::TrainingSelect), 0);
}

} // namespace
} // namespace prxm2
