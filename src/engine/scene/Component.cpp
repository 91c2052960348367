/*
 * Keeps each component's created and running flags in step with its object's visibility and its
 * own enabled flag, and calls the matching callbacks through Guard. CreateIfDue has to come before
 * ShowOrHideIfDue, which never starts a component that has not been created.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

const std::string& Component::Name() const {
    return m_object->Name();
}

bool Component::IsShown() const {
    return m_object->IsShown();
}

void Component::Show(bool show) {
    m_object->Show(show);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    ShowOrHideIfDue();
}

void Component::Destroy() {
    RunState<World>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!IsShown())
        return {};
    // Dropping finished handles keeps the list from growing with every start.
    std::erase_if(m_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    return RunState<Scheduler>().Start(std::move(routine), *this, std::move(name));
}

void Component::StopRoutines(std::string_view name) {
    for (const RoutineHandle& routine : m_routines) {
        if (routine.m_state->name == name)
            routine.Stop();
    }
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_routines)
        routine.Stop();
    m_routines.clear();
}

void Component::CreateIfDue() {
    if (m_created || !IsShown())
        return;
    // Set before the callback, so a nested call cannot create it twice; an OnCreate that throws is
    // not retried.
    m_created = true;
    Guard([this] { OnCreate(); });
}

// Compares with the present state, not with the change that led here, since a callback that ran in between
// may have shown or hidden the object again.
void Component::ShowOrHideIfDue() {
    const bool running = m_created && m_enabled && IsShown();
    if (running == m_running)
        return;
    // Updated first, so that a callback which shows or hides the object again is compared with the
    // new state.
    m_running = running;
    if (m_type->steps)
        RunState<World>().InvalidateSteppers();
    Guard([this] { m_running ? OnShow() : OnHide(); });
}

void Component::LogFailure(std::string_view reason) const {
    WriteLog(LogLevel::Error, fmt::format("{} on {}: {}", m_type->name, m_object->Path(), reason));
}

} // namespace engine
