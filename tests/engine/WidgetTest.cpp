/*
 * Drives widgets as a user would, with taps, drags, keys and passing frames, and checks their
 * values and the handlers they call. Screen wraps the markup in a column with a Probe, so a
 * handler such as Count(10) adds to the probe's number. Where several handlers share a test they
 * add different powers of ten, and the sum tells which ones ran.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/PathTween.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DataError.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Widgets : public EngineTest {
protected:
    /// Handlers add to its number.
    Probe& Screen(const std::string& content) {
        return Load(R"(<Column component="Probe" items="start">)" + content + "</Column>").Require<Probe>();
    }

    template <typename T>
    static T& Get(std::string_view target) {
        return RequireTarget(target).Require<T>();
    }
};

TEST_F(Widgets, AButtonTellsItsGesturesApart) {
    const Probe& screen = Screen(
        R"*(<Button name="b" square="50" click="Count(1)" doubleClick="Count(10)" longPress="Count(100)"/>)*");
    Tap("b");
    Tap("b");
    // The second tap is both a click and a double click: 1 + 1 + 10 = 12. The long press then adds
    // 100 and no click.
    EXPECT_EQ(screen.number, 12);
    Hold("b", 1);
    EXPECT_EQ(screen.number, 112);
    DragBy("b", {300, 0});
    EXPECT_EQ(screen.number, 112);
}

TEST_F(Widgets, TouchesStopAtDisabledAndFaintThings) {
    const Probe& screen = Screen(
        R"*(<Button name="b" square="50" click="Count(1)"/><Button name="far" square="50" x="-99"/>)*");
    const auto tapFails = [&](const char* target, const char* why) {
        EXPECT_THAT([&] { Tap(target); }, ThrowsMessage<DataError>(HasSubstr(why)));
        // Tap throws before anything is pressed, so raw events at the middle of b test the widgets
        // themselves too. They land on b in the "far" case as well, which is why b stays disabled
        // until that is done.
        GetWindow().Send(PointerEvent{PointerEvent::Kind::Down, {25, 25}});
        GetWindow().Send(PointerEvent{PointerEvent::Kind::Up, {25, 25}});
        Frames();
        EXPECT_EQ(screen.number, 0);
    };
    Get<Button>("b").SetEnabled(false);
    tapFails("b", "is disabled");
    tapFails("far", "off the screen");
    Get<Button>("b").SetEnabled(true);
    Load(R"(<Panel name="veil" bg="solid" alpha="0.003" touch="block"/>)");
    tapFails("b", "covered by veil");
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    const Probe& screen = Screen(
        R"*(<Repeat count="2"><Row><Toggle name="tab$i" square="50" group="3" select="Count(1)"/></Row></Repeat>
                                     <Toggle name="check" square="50"/>)*");
    // The tabs sit in separate rows, so the group number alone ties them together. A second tap on
    // tab1 neither turns it off nor counts, while check, which has no group, goes on and off
    // again.
    for (const char* target : {"tab0", "tab1", "tab1", "check", "check"})
        Tap(target);
    EXPECT_EQ(Toggle::ActiveIn(3), &Get<Toggle>("tab1"));
    EXPECT_FALSE(Get<Toggle>("tab0").Value());
    EXPECT_FALSE(Get<Toggle>("check").Value());
    EXPECT_EQ(screen.number, 2);
}

TEST_F(Widgets, AListenerMayRefuseATabOrDestroyIt) {
    Probe& screen = Screen(R"*(<Toggle name="first" square="50" group="3" on="true"/>
                               <Toggle name="second" square="50" group="3" select="Count(1)"/>)*");
    Toggle& first = Get<Toggle>("first");
    Toggle& second = Get<Toggle>("second");
    // Turning second on turns first off, which runs this listener. It takes the choice back, and
    // second's select handler must then not run.
    first.change.Add(screen, [&] { first.SetValue(true); });
    Tap("second");
    EXPECT_EQ(Toggle::ActiveIn(3), &first);
    EXPECT_EQ(screen.number, 0);

    second.GetObject().DestroyNow();
    second.SetValue(true);
    EXPECT_TRUE(first.Value());
}

TEST_F(Widgets, ASliderReportsOnlyRealChanges) {
    const Probe& screen =
        Screen(R"*(<Slider name="s" width="424" steps="5" value="0.5" change="Count(1)"/>)*");
    // Five steps lie 0.25 apart. A drag of 40 in 424 is about 0.09 and falls back to 0.5, as 0.55
    // does, while 100 is about 0.24 and reaches 0.75.
    DragBy("s", {40, 0});
    Get<Slider>("s").SetValue(0.55f);
    EXPECT_EQ(screen.number, 0);
    DragBy("s", {100, 0});
    EXPECT_EQ(Get<Slider>("s").Value(), 0.75f);
    EXPECT_EQ(screen.number, 1);
}

TEST_F(Widgets, AListScrollsWithoutClickingAndStaysInBounds) {
    const Probe& screen = Screen(R"*(<ScrollView name="list" square="200"><Grid name="rows" cell="0 50">
                                       <Repeat count="40"><Button name="$i" click="Count(1)"/></Repeat>
                                     </Grid></ScrollView>)*");
    ScrollView& view = Get<ScrollView>("list");
    DragBy("3", {0, -120});
    const float released = view.Offset();
    RunFor(2);
    EXPECT_GT(view.Offset(), released + 50);
    EXPECT_EQ(screen.number, 0);

    view.ScrollTo(RequireTarget("20"));
    EXPECT_EQ(CanvasRect(RequireTarget("20")).Center().y, 100);
    // The end of 40 rows is at 40 * 50 - 200 = 1800. With five rows left the content is 250 high,
    // so the offset has to come down to 50.
    view.SetPosition(1);
    for (Object* row : RequireTarget("rows").Children())
        row->Show(row->SiblingIndex() < 5);
    EXPECT_EQ(view.Offset(), 50);
}

TEST_F(Widgets, AnInputEditsWithinItsRules) {
    Screen(R"(<Input name="in" limit="5"/>)");
    TextInput& input = Get<TextInput>("in");
    // The line break is dropped. The limit counts UTF-16 units: the first three characters take 1
    // + 1 + 2 = 4, and the second emoji would make 6, so it is left out whole.
    Type("in", "a\n한😀😀");
    EXPECT_EQ(input.Value(), "a한😀");
    // Selects and cuts the emoji, pastes it at the start, and deletes the "a" that now follows it.
    PressKey(Key::Left, false, true);
    PressKey(Key::X, true);
    PressKey(Key::Home);
    PressKey(Key::V, true);
    PressKey(Key::Delete);
    EXPECT_EQ(input.Value(), "😀한");

    // Text still being composed is shown but is not part of the value. Each new state replaces the
    // one before, until an event without the flag commits it.
    GetWindow().Send(TextEvent{"ㄱ", true});
    GetWindow().Send(TextEvent{"가", true});
    Frames();
    EXPECT_EQ(input.ShownText(), "😀가한");
    EXPECT_EQ(input.Value(), "😀한");
    GetWindow().Send(TextEvent{"강"});
    Frames();
    EXPECT_EQ(input.Value(), "😀강한");

    input.password = true;
    PressKey(Key::A, true);
    PressKey(Key::C, true);
    // Nothing is copied from a password, so the clipboard still holds the emoji cut earlier.
    EXPECT_EQ(GetWindow().Clipboard(), "😀");
}

TEST_F(Widgets, AnInputKeepsItsEventsAndItsFocusApart) {
    Probe& screen = Screen(
        R"(<Input name="in"/><Button name="send" square="50" takesFocus="false"/><Button name="other" square="50"/>)");
    TextInput& input = Get<TextInput>("in");
    std::vector<std::string> heard;
    // The listener copies name because the binding lives for one round of the loop only.
    for (auto [event, name] :
         {std::pair{&input.change, "change"}, {&input.submit, "submit"}, {&input.blur, "blur"}})
        event->Add(screen, [&, name = name] { heard.push_back(name); });
    Type("in", "hi");
    PressKey(Key::Enter);
    Tap("send");
    EXPECT_THAT(heard, ElementsAre("change", "submit"));
    Tap("other");
    EXPECT_THAT(heard, ElementsAre("change", "submit", "blur"));

    // Escape leaves the input, and is not also the back key, even when it is held until it repeats.
    screen.on["Frame"] = [&] { screen.number += Input::WasKeyReleased(Key::Escape); };
    Tap("in");
    // A key down with no release, followed by the one in PressKey, acts as a held key that
    // repeats.
    GetWindow().Send(KeyEvent{Key::Escape, true});
    PressKey(Key::Escape);
    EXPECT_FALSE(GetWindow().IsTakingText());
    EXPECT_EQ(screen.number, 0);
    PressKey(Key::Escape);
    EXPECT_EQ(screen.number, 1);
}

TEST_F(Widgets, TweensAndClipsEndWhereTheyShould) {
    const Probe& screen = Screen(R"*(<Panel name="a">
        <Tween tweenName="slide" property="y" to="100" duration="1" delay="0.5" ease="linear" finished="Count(1)"/>
        <Animation clip="fadeIn" playOnShow="true" finished="Count(10)"/></Panel>
        <Panel name="b"><Path pathName="bend" nodes="3 0 0, 3 0 4"/><PathTween pathName="bend" speed="5" finished="Count(100)"/></Panel>)*");
    const Object& object = RequireTarget("a");
    Get<PathTween>("b").Play();
    EXPECT_EQ(object.look.alpha, 0);
    RunFor(1);
    EXPECT_NEAR(object.transform.position.y, 50, 0.1);
    // The path tween sets out from the panel's own position, with 3 units to the first node and 4
    // more to the second. One second at speed 5 covers 5 units, which is 2 past the first node.
    EXPECT_LT(glm::distance(RequireTarget("b").transform.position, Vec3(3, 0, 2)), 0.01);
    RunFor(1);
    EXPECT_EQ(object.transform.position.y, 100);
    EXPECT_EQ(object.look.alpha, 1);
    EXPECT_EQ(screen.number, 111);
}

TEST_F(Widgets, ASoundKeepsItsTimeWithoutADevice) {
    Screen(R"(<Panel name="a"><AudioSource clip="music/MATCHPREV.ogg" pitch="2"/></Panel>)");
    AudioSource& source = Get<AudioSource>("a");
    source.Play();
    RunFor(7);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(1.5);
    // The clip is over 8.5 s after the first Play, so the 30 s below can be filled only by
    // looping.
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    source.Play();
    RunFor(30);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Widgets, ACameraFilmsWhatTheCanvasDoesNotShow) {
    Screen(R"(<Column name="set" square="100" offscreen="true"><Camera resolution="8"/>
                <Sprite sprite="solid" color="#FF0000" height="50"/></Column>)");
    const Image film = Get<Camera>("set").Capture();
    // The set is 100 high and filmed in 8 rows, so the sprite of height 50 fills rows 0 to 3: row
    // 1 is red and row 6 stays empty.
    EXPECT_EQ(film.At(4, 1), Pixel(255, 0, 0, 255));
    EXPECT_EQ(film.At(4, 6), Pixel(0));
    EXPECT_EQ(Screenshot().At(10, 10).r, 0);
}

} // namespace
} // namespace engine
