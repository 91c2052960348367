#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return m_state && !m_state->over;
}

void RoutineHandle::Stop() const {
    if (m_state)
        m_state->over = true;
}

Wait NextFrame() {
    return Wait(Wait::For::NextFrame);
}

Wait NextFixedStep() {
    return Wait(Wait::For::FixedStep);
}

Wait EndOfFrame() {
    return Wait(Wait::For::EndOfFrame);
}

Wait Seconds(float seconds) {
    return Wait(Wait::For::GameTime, Time::Now() + seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::For::RealTime, Time::RealNow() + seconds);
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& wait) const {
    return {RunState<Scheduler>().BeginWait(*state, wait)};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) const {
    return await_transform(Wait(other));
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& other) const {
    if (state->over)
        return {false};
    return await_transform(state->owner.StartRoutine(std::move(other)));
}

// GCC 12 can leave a second Routine holding the same frame: the operand of a conditional chosen inside a
// co_await expression is destroyed at the end of that expression although it was moved from. A started frame
// belongs to its scheduler's record alone, so only that record's own Routine frees it.
void Routine::Release() {
    if (!m_frame)
        return;
    const RoutineState* state = m_frame.promise().state;
    if (state && &state->body != this) {
        m_frame = nullptr;
        return;
    }
    std::exchange(m_frame, nullptr).destroy();
}

} // namespace engine
