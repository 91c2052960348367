#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RunState.h"

namespace engine {

/// The tree of all objects, and the stepping of their components in tree order.
class World {
public:
    World();

    /// The top of the tree. It fills the canvas, and its children are the scenes.
    static Object& Root() { return RunState<World>().m_root; }

    /// The first T in the tree, shown or not, or null. It searches everything, so keep the result.
    template <typename T>
    static T* Find() {
        const std::vector<T*> all = Root().GetAllBelow<T>(true);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    void InvalidateSteppers() { m_steppersStale = true; }
    void DestroyLater(Object& object) { m_doomed.emplace_back(object); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }
    void Bury(std::unique_ptr<Object> object) { m_graveyard.push_back(std::move(object)); }
    void Bury(std::unique_ptr<Component> component) { m_componentGraveyard.push_back(std::move(component)); }

    void StartNewComponents();
    void Step(void (Component::*callback)());
    void EndFrame();
    void Quit();
    void RefreshSteppers();

    Object m_root;
    std::vector<Component*> m_steppers;
    bool m_steppersStale = false;
    std::vector<Ref<Object>> m_doomed;
    /// Destroyed objects, whose memory must outlast any of their code that is still running.
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Component>> m_componentGraveyard;
};

} // namespace engine
