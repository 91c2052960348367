// The operations of Object that make, move, show and destroy: those that run callbacks.

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Carries an object through its life in the tree. A new or cloned object is built detached; Adopt
// then links it under its parent and lets UpdateShown run the callbacks that fall due. Showing,
// hiding and destroying pass through the same UpdateShown. DestroyNow and RemoveNow run the last
// callbacks first, then empty the anchors and hand the memory to World's Bury. While a clone is
// made, this scope holds the map that copied handles consult, and clears it even when a copy
// throws.
struct CloneScope {
    explicit CloneScope(const detail::AnchorMap& map) { detail::SetCloneMap(&map); }
    ~CloneScope() { detail::SetCloneMap(nullptr); }
};

} // namespace

// The parent and m_shown are not taken from the original, so callbacks wait until Adopt. Handles
// between the copied parts follow the copy only if AddClone has set the clone map.
Object::Object(const Object& original)
    : Entity(original), transform(original.transform), look(original.look), sense(original.sense),
      m_name(original.m_name), m_active(original.m_active), m_box(original.m_box) {
    for (const auto& component : original.m_components) {
        auto copy = component->Type().copy(*component);
        if (!copy)
            throw DataError(fmt::format("{} cannot be cloned", component->Type().name));
        m_components.emplace_back(std::move(copy))->m_object = this;
    }
    for (const auto& child : original.m_children)
        m_children.emplace_back(new Object(*child))->m_parent = this;
}

// Makes the new anchors for the whole subtree before anything is copied, so a handle to a part
// that is copied later already finds its anchor.
void Object::MapAnchors(detail::AnchorMap& map) const {
    map.emplace(m_link.anchor.get(), std::make_shared<detail::Anchor>());
    for (const auto& component : m_components)
        map.emplace(component->m_link.anchor.get(), std::make_shared<detail::Anchor>());
    for (const auto& child : m_children)
        child->MapAnchors(map);
}

Object& Object::AddClone(const Object& original) {
    detail::AnchorMap map;
    original.MapAnchors(map);
    std::unique_ptr<Object> copy;
    {
        // The map must be gone before Adopt runs callbacks, or a Ref to the original copied in one
        // of them would turn into a Ref to the clone.
        const CloneScope scope(map);
        copy.reset(new Object(original));
    }
    return Adopt(std::move(copy));
}

Object& Object::AddChild(std::string name, bool active) {
    auto child = std::make_unique<Object>(std::move(name));
    child->m_active = active;
    return Adopt(std::move(child));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *m_children.emplace_back(std::move(child));
    adopted.m_parent = this;
    InvalidateLayout();
    adopted.UpdateShown();
    return adopted;
}

// Needs a parent. The object is moved out before its slot is erased, so the erase does not delete
// it. m_shown stays as it was, which lets SetParent move an object between two shown parents
// without hiding it in between.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    std::exchange(m_parent, nullptr)->InvalidateLayout();
    RunState<World>().InvalidateSteppers();
    return self;
}

void Object::SetParent(Object& parent) {
    // Checked before anything is detached, so a refused move leaves the tree unchanged.
    if (parent.IsInside(*this))
        throw DataError(fmt::format("{} cannot be moved into itself", Path()));
    if (m_parent && !m_dying)
        parent.Adopt(Detach());
}

void Object::SetSiblingIndex(int index) {
    if (Object* parent = m_parent) {
        std::unique_ptr<Object> self = Detach();
        m_parent = parent;
        // The count is taken after Detach: of four children three remain, so an index of 9 is
        // clamped to 3, the end.
        parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                                  std::move(self));
    }
}

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    attached.m_type = &type;
    if (attached.AsGraphic())
        InvalidateLayout();
    attached.CreateIfDue();
    attached.ShowOrHideIfDue();
}

void Object::Show(bool show) {
    if (m_active == show)
        return;
    m_active = show;
    if (m_parent)
        m_parent->InvalidateLayout();
    UpdateShown();
}

// The whole subtree changes state before the first callback, so each one sees a consistent tree.
void Object::UpdateShown() {
    std::vector<Component*> affected;
    SpreadShown(m_parent && m_parent->m_shown, affected);
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->ShowOrHideIfDue();
}

void Object::SpreadShown(bool parentShown, std::vector<Component*>& affected) {
    const bool shown = parentShown && m_active && !m_dying;
    // An unchanged object ends the walk, as nothing below it can change either: switching a child
    // under a hidden parent runs no callbacks.
    if (shown == m_shown)
        return;
    m_shown = shown;
    for (const auto& component : m_components) {
        component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_children)
        child->SpreadShown(shown, affected);
}

void Object::Destroy() {
    RunState<World>().DestroyLater(*this);
}

void Object::DestroyNow() {
    if (m_dying || !m_parent)
        return;
    // Set first, because it makes SpreadShown hide the subtree and turns a second DestroyNow from
    // a callback into a no-op. The anchors are emptied after the OnDestroy calls, so Refs into the
    // subtree still resolve during them.
    m_dying = true;
    UpdateShown();
    for (Component* component : ComponentsBelow(true)) {
        // When a callback destroys it in the middle of a hiding, its own OnHide is still to come.
        component->ShowOrHideIfDue();
        if (std::exchange(component->m_created, false))
            component->Guard([&] { component->OnDestroy(); });
    }
    ExpireAll();
    RunState<World>().Bury(Detach());
}

void Object::RemoveNow(Component& component) {
    component.m_enabled = false;
    component.ShowOrHideIfDue();
    component.StopAllRoutines();
    if (std::exchange(component.m_created, false))
        component.Guard([&] { component.OnDestroy(); });
    component.Expire();
    // Looked for only now, as the callbacks may have added components.
    const auto place =
        std::ranges::find_if(m_components, [&](const auto& each) { return each.get() == &component; });
    // One of the callbacks may have removed this component already.
    if (place == m_components.end())
        return;
    std::unique_ptr<Component> owned = std::move(*place);
    m_components.erase(place);
    if (owned->AsGraphic())
        InvalidateLayout();
    RunState<World>().InvalidateSteppers();
    RunState<World>().Bury(std::move(owned));
}

// Descendants are marked as dying too, so a pointer still held to one of them cannot destroy it
// again or move it to another parent.
void Object::ExpireAll() {
    Expire();
    m_dying = true;
    for (const auto& component : m_components)
        component->Expire();
    for (const auto& child : m_children)
        child->ExpireAll();
}

} // namespace engine
