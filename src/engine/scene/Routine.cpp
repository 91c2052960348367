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

void Routine::Release() {
    if (m_frame)
        std::exchange(m_frame, nullptr).destroy();
}

} // namespace engine
