/*
 * Checks when routines resume, in which order, and what ends them. The fixture puts a probe two
 * levels down in an empty scene, and its coroutines note their progress in one trace that a test
 * compares whole. The owner probe has no list of its own, so its callbacks add nothing to that
 * trace.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Routines : public EngineTest {
protected:
    Routines() {
        Scenes::Define("Empty", {});
        Scenes::Load("Empty");
        owner = Scenes::Active().AddChild("parent").AddChild("owner").Add<Probe>();
    }

    Routine After(Wait wait, std::string note) {
        co_await wait;
        trace.push_back(note + "@" + std::to_string(Time::Frame()));
    }

    /// Its local text is on the heap, so the sanitizer sees any use of a freed frame.
    Routine Doing(std::function<void()> deed, bool waitFirst) {
        const std::string local(64, 'x');
        if (waitFirst)
            co_await NextFrame();
        // The deed may stop this routine or destroy its owner, so reading the local text
        // afterwards shows that the frame is kept up to the next wait.
        deed();
        trace.push_back(local.substr(0, 1));
        co_await NextFrame();
        trace.push_back("resumed");
    }

    Routine Awaiting(RoutineHandle other) {
        co_await other;
        trace.push_back("waiter@" + std::to_string(Time::Frame()));
    }

    Routine Dressing(std::string note) {
        co_await owner->StartRoutine(Doing([] {}, false), "look");
        trace.push_back(note);
    }

    /// Chooses the routine inside the await itself, which leaves the compiler a temporary to get wrong.
    Routine Choosing(bool choice) {
        for (int round = 0; round < 2; ++round) {
            co_await owner->StartRoutine(choice ? Dressing("kit") : Dressing("look"), "dress");
            trace.push_back("outer");
        }
    }

    Routine Stopping(std::string name) {
        co_await EndOfFrame();
        owner->StopRoutines(name);
    }

    Ref<Probe> owner;
    std::vector<std::string> trace;
};

TEST_F(Routines, ResumeWhenTheirWaitsEndInStartOrder) {
    bool flag = false;
    owner->StartRoutine(After(Seconds(0.05f), "seconds"));
    owner->StartRoutine(After(EndOfFrame(), "end"));
    owner->StartRoutine(After(NextFrame(), "first"));
    owner->StartRoutine(After(NextFrame(), "second"));
    owner->StartRoutine(After(NextFixedStep(), "fixed"));
    owner->StartRoutine(After(Until([&] { return flag; }), "flag"));
    owner->StartRoutine(After(Until([] { return true; }), "now"));
    Frames(4);
    flag = true;
    Frames();
    // The numbers fit frames of a sixtieth of a second: 0.05 s takes three. A condition that
    // already holds needs no frame, and one that turns true after frame 4 is seen in frame 5. In
    // frame 1 the end-of-frame wait comes last, although it was started before the other two.
    EXPECT_THAT(trace,
                ElementsAre("now@0", "first@1", "second@1", "end@1", "fixed@2", "seconds@3", "flag@5"));
}

TEST_F(Routines, NeverResumeInTheFrameOfTheWait) {
    Time::SetScale(5);
    Frames();
    owner->on["Fixed"] = [&] {
        // At five times the speed a frame holds several fixed steps. The counter lets only the
        // first step of frame 2 start the routines, so a wait that ended in a later step of that
        // frame would show as fixed@2.
        if (Time::Frame() == 2 && owner->number++ == 0) {
            owner->StartRoutine(After(NextFixedStep(), "fixed"));
            owner->StartRoutine(After(Seconds(0), "zero"));
        }
    };
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("fixed@3", "zero@3"));
}

TEST_F(Routines, GameTimeWaitsStandStillInAPause) {
    Time::SetScale(0);
    owner->StartRoutine(After(Seconds(0.1f), "game"));
    owner->StartRoutine(After(RealSeconds(0.1f), "real"));
    RunFor(1);
    EXPECT_THAT(trace, ElementsAre("real@6"));
}

TEST_F(Routines, AWaiterGoesOnWhenTheOtherEndsOrIsStopped) {
    // The list is a parameter because a coroutine copies its parameters into its frame, while
    // captures would stay behind in the lambda object.
    const auto outer = [](Routine inner, std::vector<std::string>* notes) -> Routine {
        co_await std::move(inner);
        notes->push_back("outer@" + std::to_string(Time::Frame()));
    };
    owner->StartRoutine(outer(After(NextFrame(), "inner"), &trace));
    owner->StartRoutine(Awaiting(owner->StartRoutine(After(Seconds(9), "never"), "slow")));
    Frames();
    owner->StopRoutines("slow");
    RunFor(10);
    // A routine awaited directly hands over in the frame where it ends. The slow one is stopped
    // after frame 1, so its waiter goes on in frame 2.
    EXPECT_THAT(trace, ElementsAre("inner@1", "outer@1", "waiter@2"));
}

TEST_F(Routines, DoNotStartOnAHiddenObjectOrComeBackWithIt) {
    owner->StartRoutine(After(NextFrame(), "stopped"));
    owner->GetObject().Parent()->Hide();
    // With no first wait this would note "x" at once, so the empty trace shows that not even its
    // opening part ran.
    EXPECT_FALSE(owner->StartRoutine(Doing([] {}, false)).IsRunning());
    owner->GetObject().Parent()->Show();
    Frames(2);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Routines, RunOnToTheNextWaitAfterEndingThemselves) {
    const std::function<void()> deeds[] = {
        [&] { owner->StopRoutines("self"); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->Hide(); },
        [&] { owner->Hide(), owner->Show(); },
        [&] { owner->GetObject().DestroyNow(); },
        [&] { Scenes::Load("Empty"); },
    };
    for (const bool waitFirst : {false, true}) {
        for (const auto& deed : deeds) {
            // Some deeds destroy the owner or its scene, so each round needs a new one. The deeds
            // read the member when they run and so find the current owner.
            owner = Scenes::Active().AddChild().Add<Probe>();
            owner->StartRoutine(Doing(deed, waitFirst), "self");
            Frames(3);
            // The "x" comes after the deed, and without a "resumed" the routine did end at its
            // next wait. The index tells which deed failed.
            EXPECT_THAT(std::exchange(trace, {}), ElementsAre("x")) << &deed - deeds;
        }
    }
}

TEST_F(Routines, BadDataEndsOnlyThatRoutine) {
    // ParseInt throws on an empty text, here after one frame. That ends Doing before its "x", and
    // the waiter goes on in the same frame.
    owner->StartRoutine(Awaiting(owner->StartRoutine(Doing([] { ParseInt(""); }, true))));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("waiter@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("malformed number")));
}

TEST_F(Routines, AWaiterMayChooseInTheAwaitWhatToStartWhileThatAwaitsAnother) {
    for (const bool stopped : {false, true}) {
        owner->StartRoutine(Choosing(true));
        owner->StartRoutine(Choosing(false));
        // Stopped after the routines' turn, so that their frames would be freed before the waiters go on.
        if (stopped)
            owner->StartRoutine(Stopping("dress"));
        Frames(5);
        // Left alone, each inner routine ends, then its "dress" routine, then the waiter. When
        // both "dress" routines are stopped, "kit" and "look" are never noted, and the inner
        // routines, which run under another name, still resume.
        const std::vector<std::string> second =
            stopped ? std::vector<std::string>{"outer", "outer", "resumed", "resumed"}
                    : std::vector<std::string>{"resumed", "kit", "outer", "resumed", "look", "outer"};
        EXPECT_THAT(std::exchange(trace, {}), ElementsAreArray(Concat({"x", "x", "resumed", "kit", "outer",
                                                                       "x", "resumed", "look", "outer", "x"},
                                                                      second)));
    }
}

} // namespace
} // namespace engine
