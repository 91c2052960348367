#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Box.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Message.h"

namespace engine {

/// Relative to the parent. On the canvas it applies on top of the place that the layout gave the object, so
/// moving, scaling or turning something never disturbs its neighbours.
struct Transform {
    Vec3 position{0};
    Vec3 scale{1};
    Quat rotation{1, 0, 0, 0};

    /// The turn on the canvas, in degrees clockwise.
    float Angle() const { return glm::degrees(glm::roll(rotation)); }
    void SetAngle(float degrees) { rotation = glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }
};

/// A node of the scene tree. It owns its children and its components.
class Object final : public Entity {
public:
    explicit Object(std::string name = {}) : m_name(std::move(name)) {}

    Transform transform;
    Look look;
    Sense sense;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// The names from the top of the tree down, joined by "/". Unnamed objects are left out.
    std::string Path() const;

    // The tree.
    Object* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& Child(int index) const; ///< throws DataError when out of range
    int SiblingIndex() const;
    bool IsInside(const Object& ancestor) const; ///< true for the ancestor itself

    /// A copy of the list, which stays good while children come and go.
    std::vector<Object*> Children() const;

    /// The list itself, for loops that do not change the tree.
    std::span<const std::unique_ptr<Object>> ChildList() const { return m_children; }

    Object* FindChild(std::string_view name) const;
    Object* FindDescendant(std::string_view name) const; ///< the first in tree order, shown or not

    Object& AddChild(std::string name = {}, bool active = true);

    /// Adds a deep copy of `original`, active if that is. References inside it point at the copy's own parts.
    Object& AddClone(const Object& original);

    /// Moves it to the end of another object's children, keeping its transform.
    void SetParent(Object& parent);
    void SetSiblingIndex(int index);

    // Showing. The callbacks have run when these return.
    bool IsActive() const { return m_active; } ///< itself, whatever its ancestors are
    bool IsShown() const { return m_shown; }   ///< itself and all its ancestors
    void Show(bool show = true);
    void Hide() { Show(false); }

    void Destroy(); ///< at the end of the frame
    void DestroyNow();

    // Components.
    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        Attach(std::unique_ptr<Component>(component), TypeOf<T>());
        return *component;
    }

    /// Its first component that is a T, or null.
    template <typename T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The same, throwing DataError when there is none.
    template <typename T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(TypeOf<T>());
        return *found;
    }

    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest T on this object or an ancestor, or null.
    template <typename T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetAbove<T>();
    }

    /// Every T on this object and its descendants, in tree order. Descendants that are not active are
    /// passed over, with all below them, unless asked for.
    template <typename T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// Calls `call(component)` for each enabled component, for as long as the object stays shown.
    template <typename Call>
    void Notify(Call&& call) {
        for (size_t index = 0; index < m_components.size(); ++index) {
            if (Component& component = *m_components[index]; component.m_running)
                component.Guard([&] { call(component); });
        }
    }

    /// Calls the handler of that name in each component that has one. A hidden object hears nothing.
    void SendMessage(std::string_view name, const Argument& argument = {},
                     Receiver receiver = Receiver::Optional);

    /// The same for this object and every shown one below it, in tree order.
    void BroadcastMessage(std::string_view name, const Argument& argument = {});

    bool HasHandler(std::string_view name) const;

    // The layout. Layout.h turns these into places on the canvas.
    const Box& GetBox() const { return m_box; }
    Box& EditBox(); ///< and has it laid out again
    Placement& GetPlacement() const { return m_placement; }
    void InvalidateLayout();

private:
    friend class World;

    Object(const Object& original);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RemoveNow(Component& component);
    void UpdateShown();
    void SpreadShown(bool shown, std::vector<Component*>& affected);
    void MapAnchors(detail::AnchorMap& map) const;
    void ExpireAll();
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& all) const;
    [[noreturn]] void ThrowMissing(const ComponentType& type) const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_shown = false;
    bool m_dying = false;
    mutable Placement m_placement;
    Box m_box;
};

} // namespace engine
