/*
 * Checks how tutorial overlays behave on real controls: what they let through to the screen below,
 * when they move on and how they can be skipped. The fixture builds small screens and a five-step
 * popup in place of the game's own, connects the popup to the tutorial manager and starts the
 * tutorial on Home. Tests then advance it by taps or by calling AddStep directly. The last test
 * needs no engine and checks only where a bubble is placed beside a hole.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layout.h"
#include "tests/support/UiTest.h"
#include "tutorial/KZPCtrlPopupTutorial.h"
#include "tutorial/Spotlight.h"

namespace prxm2 {
namespace {

// Serves as Home. Both buttons have the same size, so only the step decides which of them can be
// touched.
constexpr std::string_view kScreen = R"(
    <Row component="KZPPanel" items="center" gap="40" pad="40">
      <Button name="btnGo" literal="Go" width="160" height="60"/>
      <Button name="btnOther" literal="Other" width="160" height="60"/>
    </Row>)";

// Steps 0-4 of the basic stage and the first of the club's.
constexpr std::string_view kPopup = R"(
    <Panel name="PopupTutorial" component="KZPCtrlPopupTutorial" hidden="true">
      <Include file="tutorial/step.xml" name="eStep1" target="Home/btnGo" trigger="OnClick" next="false"/>
      <Include file="tutorial/step.xml" name="eStep2" target="Home/btnOther" pass="false"/>
      <Include file="tutorial/step.xml" name="eStep3" panel="Squad" type="Interact"/>
      <Include file="tutorial/step.xml" name="eStep4" type="Sub"/>
      <Include file="tutorial/step.xml" name="eStep5" type="Timeout" next="false"/>
      <Button name="btnSkip" field="m_btnSkip" literal="Skip" anchor="bottom centerX" click="OnClickBaseSkip"/>
    </Panel>)";

class TutorialControls : public UiTest {
protected:
    TutorialControls() {
        Load(R"(<Panel component="KZPTutorialManager"/>)");
        AddScreen(eKZPPanel::Home, kScreen);
        AddScreen(eKZPPanel::Squad);
        AddScreen(eKZPPanel::Live);
        AddControl(eCtrl::PopupTutorial, kPopup);
        // Has to be set before StartTutorial, which refuses to start without overlays, and after
        // AddControl, which registers the popup that is looked up here.
        tutorial.m_overlays = &Controls().GetCtrl<KZPCtrlPopupTutorial>(eCtrl::PopupTutorial);
        // The first step targets a button of Home, so that screen must be up when the tutorial
        // starts.
        GoTo(eKZPPanel::Home);
        tutorial.StartTutorial();
        Frames(2);
    }

    /// Until the text of the shown step is typed out.
    void TypeOut() { RunFor(3); }

    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
};

TEST_F(TutorialControls, AStepLetsOnlyItsTargetBeTouchedAndUsingItMovesOn) {
    EXPECT_TRUE(IsShown("eStep1"));
    EXPECT_TRUE(IsTappable("Home/btnGo"));
    EXPECT_FALSE(IsTappable("Home/btnOther"));
    // The first step has no next button; its trigger is the click on the target itself.
    Tap("Home/btnGo");
    Frames(2);
    EXPECT_TRUE(IsShown("eStep2"));
    // Both names are checked, as a new overlay could appear while the old one stayed up.
    EXPECT_FALSE(IsShown("eStep1"));
    // That step's target no longer moves anything on, and this one only shows its own.
    EXPECT_FALSE(IsTappable("Home/btnOther"));
    EXPECT_FALSE(IsTappable("Home/btnGo"));
    EXPECT_TRUE(IsShown("eStep2/highlight"));
}

TEST_F(TutorialControls, TheFrameFollowsItsTargetInAMirroredLayout) {
    // Mirroring is switched on while the step is shown, so the frame has to move with its target
    // and not just start in the right place.
    for (const bool mirrored : {false, true}) {
        Canvas::SetRightToLeft(mirrored);
        Frames(2);
        const Rect target = CanvasRect(RequireTarget("Home/btnGo"));
        const Rect frame = CanvasRect(RequireTarget("eStep1/highlight"));
        EXPECT_NEAR(frame.Center().x, target.Center().x, 1) << mirrored;
        // The frame surrounds the button, so it is wider while its centre is the same.
        EXPECT_GT(frame.Width(), target.Width()) << mirrored;
        EXPECT_TRUE(IsTappable("Home/btnGo")) << mirrored;
        const Rect bubble = CanvasRect(RequireTarget("eStep1/bubble"));
        // Canvas y grows downwards, so this puts the top of the bubble at or below the bottom of
        // the frame.
        EXPECT_GE(bubble.min.y, frame.max.y) << "beside the frame, not over it";
    }
}

TEST_F(TutorialControls, NextWaitsForTheTextAndTwoQuickTapsCountOnce) {
    Tap("Home/btnGo");
    Frames(2);
    // The text is still being typed after two frames, and until it is done the step cannot be
    // answered.
    EXPECT_FALSE(IsTappable("eStep2/btnNext"));
    TypeOut();
    Tap("eStep2/btnNext");
    // Stands for the second quick tap. It calls the handler directly because the button may
    // already be gone.
    Controls().GetCtrl<KZPCtrlPopupTutorial>(eCtrl::PopupTutorial).OnClickAddStep();
    Frames(2);
    EXPECT_TRUE(IsShown("PopupTutorial"));
    EXPECT_FALSE(IsShown("eStep2"));
    // The third step belongs to Squad and Home is still up, so the popup stays open with no step
    // in it.
    EXPECT_FALSE(IsShown("eStep3")) << "its screen is not shown";
    EXPECT_TRUE(IsTappable("PopupTutorial/btnSkip"));
    EXPECT_TRUE(IsTappable("Home/btnOther")) << "nothing blocks while no step shows";

    GoTo(eKZPPanel::Squad);
    // Also shows that the second tap did not count: had it done so, the tutorial would be past
    // this step.
    EXPECT_TRUE(IsShown("eStep3"));
}

TEST_F(TutorialControls, ASubStepShowsAnywhereAndATimedOneMovesOnByItself) {
    // Three answers in a row, with no frame between them, lead from eStep1 to eStep4.
    for (int step = 0; step < 3; ++step)
        tutorial.AddStep();
    GoTo(eKZPPanel::Squad);
    Frames(2);
    EXPECT_TRUE(IsShown("eStep4"));
    TypeOut();
    // This step is answered by a tap on its tap area, not on a target.
    Tap("tapArea");
    GoTo(eKZPPanel::Home);
    Frames(2);
    ASSERT_TRUE(IsShown("eStep5"));
    // The layout turns its next button off, so only time can end this step.
    EXPECT_FALSE(IsShown("eStep5/btnNext"));
    // The two waits bracket the time-out: the step is still there after about 4 seconds and gone
    // after about 5.5.
    RunFor(4);
    EXPECT_TRUE(IsShown("eStep5"));
    RunFor(1.5);
    EXPECT_FALSE(IsShown("eStep5"));
}

TEST_F(TutorialControls, TheSkipButtonHidesOnTheMatchAndEndsTheBasicStageAtHome) {
    GoTo(eKZPPanel::Live);
    tutorial.AddStep();
    Frames(2);
    EXPECT_FALSE(IsShown("PopupTutorial/btnSkip"));
    // On to a step of Home's, which the squad screen does not show.
    tutorial.AddStep();
    tutorial.AddStep();
    GoTo(eKZPPanel::Squad);
    Frames(2);
    // The popup's own button can be tapped here because no step is shown; a shown step would hide
    // it.
    Tap("PopupTutorial/btnSkip");
    Frames(2);
    // Skipping from Squad also leads back to Home, besides closing the popup and marking the stage
    // as cleared.
    EXPECT_EQ(Screens().m_eCurPanel, eKZPPanel::Home);
    EXPECT_FALSE(IsShown("PopupTutorial"));
    EXPECT_FALSE(tutorial.IsProgress(eTutorialStage::Basic));
    EXPECT_EQ(Data().StageClear[0], 1);
}

TEST_F(TutorialControls, AShownStepKeepsItsSkipBesideItsTextAndOffItsTarget) {
    // The popup's own button lies where a target may be, so it gives way to the step's.
    EXPECT_FALSE(IsShown("PopupTutorial/btnSkip"));
    EXPECT_FALSE(IsTappable("eStep1/btnStepSkip")) << "not before the text is typed";
    TypeOut();
    const Rect skip = CanvasRect(RequireTarget("eStep1/btnStepSkip"));
    // An empty intersection means that a tap on skip cannot land on the target, or the other way
    // round.
    EXPECT_TRUE(skip.Intersection(CanvasRect(RequireTarget("Home/btnGo"))).IsEmpty());
    Tap("eStep1/btnStepSkip");
    Frames(2);
    EXPECT_FALSE(IsShown("PopupTutorial"));
    // The step's button has the same effect as the popup's: the whole stage counts as cleared, not
    // just this step.
    EXPECT_EQ(Data().StageClear[0], 1);
}

TEST(Spotlight, TheBubbleGoesBesideItsHoleAndNeverOverIt) {
    const Rect screen = Rect::At({0, 0}, {1280, 720});
    const Vec2 bubble{440, 120};
    struct Case {
        Rect hole;
        const char* where;
    };
    // The bubble is 440 by 120 on a screen of 1280 by 720. The first hole has 100 free above it
    // and 560 below, the second 100 below and 560 above. The third leaves 20 below and 130 above,
    // which does not count as enough, but 788 to its right. The fourth has 790 to its left.
    const Case cases[] = {
        {Rect::At({40, 100}, {200, 60}), "below"},
        {Rect::At({40, 560}, {200, 60}), "above"},
        {Rect::At({16, 130}, {476, 570}), "after: too tall for above or below"},
        {Rect::At({790, 130}, {476, 570}), "before"},
    };
    for (const Case& each : cases) {
        const Rect placed = BesideHole(screen, each.hole, bubble);
        EXPECT_TRUE(placed.Intersection(each.hole).IsEmpty()) << each.where;
        // Cutting the bubble to the screen must not make it smaller, which means that it lies
        // wholly on the screen.
        EXPECT_EQ(placed.Intersection(screen).Size(), placed.Size()) << each.where;
    }
    // A hole with no room on any side has the bubble over its middle.
    const Rect all = Rect::At({200, 0}, {880, 720});
    EXPECT_NEAR(BesideHole(screen, all, bubble).Center().y, all.Center().y, 1);
}

} // namespace
} // namespace prxm2
