#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

struct RoutineState {
    RoutineState(Routine routine, Component& component, std::string routineName)
        : body(std::move(routine)), owner(component), name(std::move(routineName)) {}

    Routine body;
    Component& owner; ///< hidden before it is freed, so it is there while the routine is not over
    std::string name;
    bool over = false;
    bool executing = false;
    Wait wait{Wait::For::NextFrame};
    std::int64_t waitFrame = 0;
    std::int64_t waitPass = 0;
};

/// Resumes the routines in the order in which they were started. Stopping one only marks it; its frame is
/// freed by Sweep, when no routine is executing.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Routine routine, Component& owner, std::string name);

    /// Notes what a routine is about to wait for, and tells whether that has already come.
    bool BeginWait(RoutineState& state, const Wait& wait) const;

    void Resume(Moment moment);
    void Sweep();

private:
    bool IsDue(const RoutineState& state, Moment moment) const;
    void Step(RoutineState& state);
    void ResumeWaitersOf(const RoutineState& ended);
    bool IsAwaited(const RoutineState& awaited) const;

    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::int64_t m_pass = 0;
};

} // namespace engine
