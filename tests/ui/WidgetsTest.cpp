/*
 * Checks single widgets, each loaded from a small layout of its own and driven by taps, frames or
 * running time. Where a widget sends messages, a listener on the same object records them, and
 * taking the record also empties it. Several tests set a widget up while it is hidden or hide it
 * midway, since its state has to come through that intact.
 */
#include "engine/layout/Layout.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/UiTest.h"
#include "tests/ui/Listener.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlAbiltySlider.h"
#include "ui/KZPCtrlItemIcon.h"
#include "ui/KZPCtrlTabButton.h"
#include "ui/KZPLabelAnim.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ACoolDownEndsWithTimeOrWithHiding) {
    Object& button = Load(R"(<Button name="buy" square="80" component="Listener KZPButtonMessage"
                                     functionName="OnPing" parameter="7" coolDown="2"/>)");
    Tap("buy");
    // During the cool-down the button cannot be tapped at all, so the tap throws and no message is
    // sent.
    EXPECT_THROW(Tap("buy"), DataError);
    RunFor(2.1);
    Tap("buy");
    // Hiding ends the cool-down at once: the third tap works with no time having passed since the
    // second.
    button.Hide();
    button.Show();
    Tap("buy");
    EXPECT_THAT(button.Require<Listener>().Take(), ElementsAre("ping 7", "ping 7", "ping 7"));
}

TEST_F(WidgetsTest, ARadioGroupReportsOnlyChangesMadeByTheUser) {
    Object& group =
        Load(R"(<Row component="Listener KZPCheckbox" m_szOnChangeFunctionName="OnPing" hidden="true">
        <Repeat count="3" from="1">
          <Panel name="option$i" square="80" component="KZPCheckboxOption" m_iID="$i">
            <Panel name="mark" field="m_trmCheckmark"/>
          </Panel>
        </Repeat>
    </Row>)");
    // Sets the choice while the group is still hidden. It must show up later as a check mark but
    // send no message.
    group.Require<KZPCheckbox>().Init(2);
    group.Show();
    Frames();
    EXPECT_TRUE(IsShown("option2/mark"));
    // Option 2 is already chosen and the second tap on option 3 changes nothing, so three taps
    // give one message.
    for (const char* option : {"option2", "option3", "option3"})
        Tap(option);
    EXPECT_THAT(group.Require<Listener>().Take(), ElementsAre("ping 3"));
    EXPECT_EQ(FindTargets("mark"), FindTargets("option3/mark"));
}

TEST_F(WidgetsTest, ATabLockedBeforeItsFirstShowingRegainsItsLook) {
    auto& tab = Load(R"(<Toggle name="tab" group="1" square="80" component="KZPCtrlTabButton" hidden="true">
        <Sprite field="m_sprSelected" color="white@0.5"/><Sprite name="lock" field="m_sprLock"/>
    </Toggle>)")
                    .Require<KZPCtrlTabButton>();
    // Locking comes before the first showing, so the tab must still know its designed alpha of 0.5
    // later on. Unlocked but unselected it has alpha 0, and selecting it brings back 0.5.
    tab.SetEnable(false);
    tab.Show();
    EXPECT_TRUE(IsShown("lock"));
    EXPECT_THROW(Tap("tab"), DataError);
    tab.SetEnable(true);
    EXPECT_EQ(tab.m_sprSelected->color.a, 0);
    Tap("tab");
    EXPECT_FLOAT_EQ(tab.m_sprSelected->color.a, 0.5f);
}

TEST_F(WidgetsTest, TheChangeBarIsAlwaysTheLongerOne) {
    const auto& bar = Load(R"(<Panel component="KZPCtrlAbiltySlider">
        <ProgressBar field="m_sliderChange"/><ProgressBar field="m_sliderBase"/>
    </Panel>)")
                          .Require<KZPCtrlAbiltySlider>();
    // The base bar gets the smaller of old and new value, the change bar the larger: 60 with -10
    // gives 0.5 and 0.6, 60 with 10 gives 0.6 and 0.7. With no change the second bar is hidden and
    // keeps its last value, so the 0.7 in the last row depends on the row before it.
    for (const auto& [change, base, behind] :
         {std::tuple{-10, 0.5f, 0.6f}, {10, 0.6f, 0.7f}, {0, 0.6f, 0.7f}}) {
        bar.SetValue(60, change, 100, true);
        EXPECT_FLOAT_EQ(bar.m_sliderBase->Value(), base);
        EXPECT_FLOAT_EQ(bar.m_sliderChange->Value(), behind);
        EXPECT_EQ(bar.m_sliderChange->IsShown(), change != 0);
    }
}

TEST_F(WidgetsTest, TypingFollowsReadingOrderAndSurvivesHiding) {
    Canvas::SetRightToLeft(true);
    // The colour marks inside the text must neither be shown nor take up a typing step.
    Object& label = Load(R"(<Label component="Listener KZPLabelAnim" literal="ه[FF0000]دف[-]" EventTarget="."
                                   FunctionName="OnDone" EventDelayTime="0.5"/>)");
    label.Hide();
    label.Show();
    // One letter is added per frame, in reading order, and the first is there as soon as the label
    // is shown again.
    for (const char* typed : {"ه", "هد", "هدف"}) {
        EXPECT_EQ(VisibleText(label), typed);
        Frames();
    }
    EXPECT_EQ(label.Require<Label>().GetPivot(), Pivot::Right);
    // The text is complete but the delay of 0.5 seconds is still running, so the message must not
    // have been sent.
    EXPECT_THAT(label.Require<Listener>().Take(), IsEmpty());
    RunFor(0.6);
    EXPECT_THAT(label.Require<Listener>().Take(), ElementsAre("done 0"));
}

TEST_F(WidgetsTest, TheTooltipStaysOnTheCanvasForOneSecond) {
    Load(R"(<Sprite name="icon" square="48" anchor="top end" component="KZPCtrlItemIcon"/>)")
        .Require<KZPCtrlItemIcon>()
        .SetData("icon_confirm", "A rather long name", 0);
    Tap("icon");
    const Rect bubble = CanvasRect(RequireTarget("\"A rather long name\""));
    // The intersection equals the bubble only if no part sticks out of the canvas, which a long
    // name on an icon in the corner puts to the test.
    EXPECT_EQ(bubble.Intersection(Canvas::Bounds()), bubble);
    RunFor(0.6);
    // This tap must not prolong the tooltip: it has to be gone 1.1 seconds after the first tap,
    // though only 0.5 after this one.
    Tap("icon");
    RunFor(0.5);
    EXPECT_FALSE(IsShown("PopupContext"));
}

TEST_F(WidgetsTest, AMoverTakesItsPathsInTurnOrTheClosest) {
    // At speed 10, two seconds cover 20 units, out past 5 and on towards 30, which gives x = 20.
    // The closest path after reaching 5 is the one that starts there: three seconds cover 30
    // units, 5 out and 25 back, which gives x = -20.
    for (const auto& [method, x] : {std::pair{"StartNextPath", 20.f}, {"StartClosestPath", -20.f}}) {
        Object& mover =
            Load(Format(R"(<Panel component="KZPMultiPathMover" actorSpeed="10" nextPathMethod="{0}">
            <Panel field="actorPaths" component="Path" pathName="out" nodes="1 0 0, 5 0 0"/>
            <Panel field="actorPaths" component="Path" pathName="far" nodes="30 0 0"/>
            <Panel field="actorPaths" component="Path" pathName="back" nodes="5 0 0, -50 0 0"/>
        </Panel>)",
                        method));
        RunFor(x > 0 ? 2 : 3);
        EXPECT_NEAR(mover.transform.position.x, x, 1) << method;
        mover.DestroyNow();
    }
}

} // namespace
} // namespace prxm2
