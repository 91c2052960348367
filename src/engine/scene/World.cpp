/*
 * Runs component callbacks over a cached list and carries out destruction that was put off until
 * the frame's end. StartNewComponents and Step both refresh the list first, then recheck each
 * component, since an earlier callback in the same pass may have stopped it.
 */
#include "engine/scene/World.h"

#include "engine/scene/Scheduler.h"

namespace engine {

World::World() {
    m_root.m_shown = true;
}

// Stepping works on this snapshot, so callbacks are free to change the tree.
void World::RefreshSteppers() {
    if (!std::exchange(m_steppersStale, false))
        return;
    m_steppers.clear();
    m_root.CollectComponents(false, m_steppers);
    std::erase_if(m_steppers, [](const Component* each) { return !each->m_running || !each->Type().steps; });
}

void World::StartNewComponents() {
    RefreshSteppers();
    for (Component* component : m_steppers) {
        // The flag is set before OnStart runs, so a pass begun during or after the callback does
        // not call it again.
        if (component->m_running && !std::exchange(component->m_started, true))
            component->Guard([&] { component->OnStart(); });
    }
}

void World::Step(void (Component::*callback)()) {
    RefreshSteppers();
    for (Component* component : m_steppers) {
        if (component->m_running && component->m_started)
            component->Guard([&] { (component->*callback)(); });
    }
}

void World::EndFrame() {
    // Destroying may queue more, so each round takes the whole list out and the loop repeats until
    // nothing is added.
    while (!m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component)
                component->GetObject().RemoveNow(*component);
        }
    }
    while (!m_doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(m_doomed, {})) {
            if (object)
                object->DestroyNow();
        }
    }
    // Routine frames go before the buried objects, because destructors of their locals may still
    // refer to those.
    RunState<Scheduler>().Sweep();
    m_graveyard.clear();
    m_componentGraveyard.clear();
}

void World::Quit() {
    for (Component* component : m_root.ComponentsBelow(true)) {
        if (component->m_created)
            component->Guard([&] { component->OnQuit(); });
    }
    // Everything hides before anything is destroyed, so OnHide can still reach other objects.
    m_root.Hide();
    // The loop relies on DestroyNow taking the child out of the root.
    while (m_root.ChildCount() > 0)
        m_root.Child(m_root.ChildCount() - 1).DestroyNow();
    EndFrame();
}

} // namespace engine
