#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Frame times do not add up exactly, and a wait should not cost a whole frame for that.
constexpr double kTimeSlack = 1e-5;

} // namespace

RoutineHandle Scheduler::Start(Routine routine, Component& owner, std::string name) {
    auto state = std::make_shared<RoutineState>(std::move(routine), owner, std::move(name));
    state->body.m_frame.promise().state = state.get();
    m_routines.push_back(state);
    // The owner must know it before its first step, which may already hide the owner.
    owner.m_routines.emplace_back(state);
    Step(*state);
    return RoutineHandle(state);
}

bool Scheduler::BeginWait(RoutineState& state, const Wait& wait) const {
    if (state.over)
        return false;
    if (wait.m_what == Wait::For::Condition && wait.m_condition())
        return true;
    if (wait.m_what == Wait::For::Routine && !wait.m_other.IsRunning())
        return true;
    state.wait = wait;
    state.waitFrame = Time::Frame();
    state.waitPass = m_pass;
    return false;
}

bool Scheduler::IsDue(const RoutineState& state, Moment moment) const {
    const Wait& wait = state.wait;
    const bool laterFrame = Time::Frame() > state.waitFrame;
    if (state.waitPass == m_pass)
        return false;
    if (moment == Moment::FixedStep)
        return wait.m_what == Wait::For::FixedStep && laterFrame;
    if (moment == Moment::EndOfFrame)
        return wait.m_what == Wait::For::EndOfFrame;
    switch (wait.m_what) {
    case Wait::For::NextFrame: return laterFrame;
    case Wait::For::GameTime: return laterFrame && Time::Now() + kTimeSlack >= wait.m_until;
    case Wait::For::RealTime: return laterFrame && Time::RealNow() + kTimeSlack >= wait.m_until;
    case Wait::For::Condition: return wait.m_condition();
    case Wait::For::Routine: return !wait.m_other.IsRunning();
    default: return false;
    }
}

void Scheduler::Resume(Moment moment) {
    ++m_pass;
    for (size_t index = 0; index < m_routines.size(); ++index) {
        RoutineState& state = *m_routines[index];
        bool due = false;
        if (!state.over && !state.owner.Guard([&] { due = IsDue(state, moment); }))
            state.over = true;
        if (due && !state.over)
            Step(state);
    }
}

void Scheduler::Step(RoutineState& state) {
    state.wait = NextFrame();
    state.executing = true;
    const bool survived = state.owner.Guard([&] { state.body.m_frame.resume(); });
    state.executing = false;
    if (!survived || state.body.m_frame.done()) {
        state.over = true;
        ResumeWaitersOf(state);
    }
}

// A waiter was usually started first, so its turn has passed. It goes on now rather than a frame late.
void Scheduler::ResumeWaitersOf(const RoutineState& ended) {
    for (size_t index = 0; index < m_routines.size(); ++index) {
        RoutineState& state = *m_routines[index];
        if (!state.over && !state.executing && state.wait.m_other.m_state.get() == &ended)
            Step(state);
    }
}

bool Scheduler::IsAwaited(const RoutineState& awaited) const {
    return std::ranges::any_of(m_routines, [&](const auto& state) {
        return !state->over && state->wait.m_other.m_state.get() == &awaited;
    });
}

void Scheduler::Sweep() {
    // Freeing a frame runs the destructors of its locals, which may start routines. A stopped routine's
    // frame stays until its waiter has gone on, since the waiter's await may still hold a stray Routine for
    // it (see Routine::Release).
    for (size_t index = 0; index < m_routines.size(); ++index) {
        if (RoutineState& state = *m_routines[index]; state.over && !IsAwaited(state)) {
            state.wait = NextFrame();
            state.body.Release();
        }
    }
    std::erase_if(m_routines, [](const auto& state) { return !state->body.m_frame; });
}

} // namespace engine
