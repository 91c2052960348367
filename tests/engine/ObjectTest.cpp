/*
 * Checks the life of components: the order of their callbacks, changes to the tree while it is
 * being walked, cloning, messages and scene changes. Probes write a note such as "a.Show" into the
 * fixture's shared trace, and hooks in their on table let a test act from inside a callback. Tests
 * advance the engine with Frames or RunFor and then compare the trace, often emptying it first so
 * that earlier notes don't count.
 */
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine {

// The names listed here are the ones that layouts can set as attributes and that clicks and
// messages can call.
ENGINE_COMPONENT(Probe, Component) {
    ENGINE_FIELDS(link, others, number);
    ENGINE_HANDLERS(Ping, Count);
}

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Objects : public EngineTest {
protected:
    // Hands the new Probe the fixture's trace; when its object is shown, Create and Show are noted
    // before this returns.
    Probe& Make(const std::string& name, Object& parent = Scenes::Active(), bool active = true) {
        return parent.AddChild(name, active).Add<Probe>(trace);
    }

    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
};

TEST_F(Objects, ShowingAndHidingRunTheirCallbacksAtOnce) {
    Probe& parent = Make("a", Scenes::Active(), false);
    Probe& child = Make("b", parent.GetObject());
    Make("c", parent.GetObject(), false);
    // IsActive is the object's own switch, while IsShown also depends on its parents.
    EXPECT_TRUE(child.GetObject().IsActive());
    EXPECT_FALSE(child.IsShown());

    parent.Show();
    // Create waits for the first showing and runs for the whole tree before any Show. Since c is
    // itself inactive, it gets no callbacks at all, not even when the engine restarts.
    EXPECT_THAT(Take(), ElementsAre("a.Create", "b.Create", "a.Show", "b.Show"));
    parent.Hide();
    parent.Show();
    EXPECT_THAT(Take(), ElementsAre("a.Hide", "b.Hide", "a.Show", "b.Show"));
    RestartEngine();
    EXPECT_THAT(Take(), ElementsAre("a.Quit", "b.Quit", "a.Hide", "b.Hide", "a.Destroy", "b.Destroy"));
}

TEST_F(Objects, OneThatHidesItselfWhenCreatedIsNeverShown) {
    Probe& probe = Make("a", Scenes::Active(), false);
    probe.on["Create"] = [&] { probe.Hide(); };
    probe.Show();
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a.Create"));
}

TEST_F(Objects, OneDestroyedWhileItsParentHidesIsHiddenFirst) {
    Probe& parent = Make("a");
    Probe& child = Make("b", parent.GetObject());
    // Runs inside a.Hide, before the walk has reached b, so destroying b has to give it its own
    // Hide first, and the walk must not repeat it.
    parent.on["Hide"] = [&] { child.GetObject().DestroyNow(); };
    Take();
    parent.Hide();
    EXPECT_THAT(Take(), ElementsAre("a.Hide", "b.Hide", "b.Destroy"));
}

TEST_F(Objects, ADestroyedComponentLeavesAtTheFrameEndAndItsObjectStays) {
    Probe& probe = Make("a");
    Probe& other = probe.GetObject().Add<Probe>(trace);
    const Ref<Probe> gone = probe;
    Frames();
    Take();
    probe.Destroy();
    // Destroy waits for the end of the frame, so the reference holds until then and is empty
    // afterwards.
    EXPECT_TRUE(gone);
    Frames();
    EXPECT_FALSE(gone);
    EXPECT_EQ(other.GetObject().Get<Probe>(), &other);
    EXPECT_THAT(Take(), AllOf(Contains("a.Hide"), Contains("a.Destroy")));
    Frames();
    EXPECT_THAT(Take(), Contains("a.Frame")); // the other one goes on
}

TEST_F(Objects, AFrameKeepsItsOrder) {
    Probe& probe = Load(R"(<Button name="a" component="Probe"/>)").Require<Probe>();
    // The Probe comes in as a parameter because a coroutine keeps its parameters in its own frame,
    // whereas captures would live in the lambda object.
    const auto routine = [](Probe* self) -> Routine {
        for (;;) {
            co_await NextFrame();
            self->Note("Routine");
            co_await EndOfFrame();
            self->Note("End");
        }
    };
    probe.StartRoutine(routine(&probe));
    Frames();
    // Made after the last frame, so that its Start falls into the frame under test; Take then
    // drops its Create and Show.
    Make("b");
    Take();
    // Load doesn't pass the trace on as Make does, so it is attached here.
    probe.trace = &trace;
    probe.on["Click"] = [&] { probe.GetObject().Destroy(); };
    GetWindow().Send(PointerEvent{PointerEvent::Kind::Down, {5, 5}});
    GetWindow().Send(PointerEvent{PointerEvent::Kind::Up, {5, 5}});
    Frames();
    // The click asks for a to be destroyed, yet a goes through the rest of the frame, and Hide and
    // Destroy come after the routine's End. The fixed step comes before b.Start, so b has none in
    // its first frame.
    EXPECT_THAT(Take(), ElementsAre("a.Fixed", "a.Click", "b.Start", "a.Frame", "b.Frame", "a.Routine",
                                    "a.Late", "b.Late", "a.End", "a.Hide", "a.Destroy"));
}

TEST_F(Objects, FixedStepsFollowGameTime) {
    Probe& probe = Make("a");
    probe.on["Fixed"] = [&] {
        EXPECT_EQ(Time::Delta(), kFixedStep);
        ++probe.number;
    };
    Time::SetScale(2);
    RunFor(1);
    // One real second at scale 2 is two seconds of game time, and 100 steps in it make a step of
    // 0.02 s. The tolerance covers steps at either end.
    EXPECT_NEAR(probe.number, 100, 2);
    EXPECT_NEAR(Time::Now(), 2, 1e-3);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-3);
}

TEST_F(Objects, SteppingToleratesChangesToTheTree) {
    Probe& first = Make("a");
    const Ref<Probe> doomed = Make("b");
    Probe& hidden = Make("c");
    Make("d");
    Frames();
    first.on["Frame"] = [&] {
        doomed->GetObject().DestroyNow();
        hidden.Hide();
        Make("e");
        // Comes last because it destroys the Probe whose on table holds this very callback.
        first.GetObject().DestroyNow();
    };
    Take();
    Frames();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(trace, Contains("d.Frame"));
    // What is destroyed or hidden during the walk gets no further callbacks, and e, added during
    // it, has to wait for a later frame.
    for (const char* note : {"b.Frame", "c.Frame", "e.Frame", "a.Late", "e.Late"})
        EXPECT_THAT(trace, Not(Contains(note)));
}

TEST_F(Objects, BadDataStopsOnlyOneCallback) {
    Probe& probe = Make("a");
    // The link was never set, so using it raises an error. That ends this callback alone, and the
    // report names the component and its object.
    probe.on["Frame"] = [&] { probe.link->Show(); };
    Make("b");
    Frames();
    EXPECT_THAT(trace, Contains("b.Frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on a: an empty reference was used"));
}

TEST_F(Objects, AClonePointsAtItsOwnPartsAndAtTheSameOutsiders) {
    // The raw string needs its own delimiter, because the )" in the click attribute would end a
    // plain one.
    Object& screen = Load(R"*(
        <Panel name="screen" component="Probe">
          <Panel name="row" hidden="true" component="Probe" link="button" others="screen row" number="3">
            <Button name="button" click="Count(4)"/>
          </Panel>
        </Panel>)*");
    Object& original = screen.Child(0);
    Object& copy = screen.AddClone(original);
    const Probe& probe = copy.Require<Probe>();
    // The button lies inside the cloned row, so link moves to the copy's button. In others the
    // screen lies outside and stays the same, while the row becomes the copy.
    EXPECT_EQ(probe.link.Get(), &copy.Child(0));
    EXPECT_THAT(probe.others, ElementsAre(screen.Get<Probe>(), copy.Get<Probe>()));
    copy.Show();
    // The original row is still hidden, so the tap reaches the copy's button and adds 4 to the
    // cloned 3.
    Tap("button");
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(original.Require<Probe>().number, 3);
}

TEST_F(Objects, MessagesReachShownHandlers) {
    Probe& parent = Make("a");
    Make("b", parent.GetObject());
    Make("c", parent.GetObject(), false);
    Take();
    parent.GetObject().BroadcastMessage("Ping", Vec2(1));
    EXPECT_THAT(Take(), ElementsAre("a.Ping", "b.Ping"));

    // A message without a handler passes silently unless a receiver is required, but an argument
    // of the wrong type is reported either way.
    parent.GetObject().SendMessage("Nothing");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    parent.GetObject().SendMessage("Nothing", {}, Receiver::Required);
    parent.GetObject().SendMessage("Count", std::string("four"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no handler Nothing"), HasSubstr("does not fit")));
}

TEST_F(Objects, ASceneLoadsOverFramesAndReplacesTheLast) {
    Scenes::Define("First", {[&](Object& root) { Make("old", root); }});
    Scenes::Define("Second", std::vector<SceneStep>(3, [&](Object& root) { Make("new", root); }));
    Scenes::Load("First");
    const Ref<Probe> old = Scenes::Active().Child(0).Get<Probe>();
    const Ref<Probe> kept = Make("kept");
    // Moved out of the active scene, which is destroyed when the next one takes over.
    kept->GetObject().SetParent(Scenes::Persistent());

    const auto load = Scenes::LoadAsync("Second");
    Frames(2);
    // Two frames into a scene of three steps. Its Probes get no Create before the new scene
    // replaces the old one.
    EXPECT_NEAR(load->progress, 0.6f, 1e-5);
    EXPECT_THAT(trace, Not(Contains("new.Create")));
    EXPECT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_EQ(Scenes::Active().Name(), "Second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(Objects, QuittingLetsTheFrameFinish) {
    Make("a").on["Frame"] = [] { Engine::Quit(); };
    Frames(5);
    // Late still follows the Frame that quit, and the other four frames asked for add nothing.
    EXPECT_THAT(Take(), ElementsAre("a.Create", "a.Show", "a.Start", "a.Frame", "a.Late"));
}

} // namespace
} // namespace engine
