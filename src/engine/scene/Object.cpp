/*
 * Answers questions about the object tree, delivers named messages to components and marks layouts
 * as stale. Searches go down through m_children, while paths and layout changes go up through
 * m_parent.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"

namespace engine {

std::string Object::Path() const {
    const std::string above = m_parent ? m_parent->Path() : "";
    // An unnamed object adds no separator: "Menu", an unnamed child and "Play" below it give
    // "Menu/Play".
    return above.empty() || m_name.empty() ? above + m_name : above + "/" + m_name;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw DataError(fmt::format("{} has no child {}", Path(), index));
    return *m_children[index];
}

int Object::SiblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

Object* Object::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Object::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Object* Object::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        // Each child's subtree is searched before its next sibling, so a deep match under the
        // first child beats the second child itself.
        if (Object* found = child->m_name == name ? child.get() : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::vector<Component*> Object::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    return all;
}

void Object::CollectComponents(bool includeInactive, std::vector<Component*>& all) const {
    for (const auto& component : m_components)
        all.push_back(component.get());
    for (const auto& child : m_children) {
        // Tests the child's own flag and not m_shown, so this also works in a tree that is not
        // shown. The object it starts from is included even when inactive.
        if (includeInactive || child->m_active)
            child->CollectComponents(includeInactive, all);
    }
}

void Object::ThrowMissing(const ComponentType& type) const {
    throw DataError(fmt::format("{} has no {}", Path(), type.name));
}

void Object::SendMessage(std::string_view name, const Argument& argument, Receiver receiver) {
    // This looks at handlers only, so a hidden object that has one drops the message without an
    // error.
    if (receiver == Receiver::Required && !HasHandler(name))
        WriteLog(LogLevel::Error, fmt::format("{} has no handler {}", Path(), name));
    // A handler may free the text that `name` views.
    const std::string message(name);
    // A handler may add components, which then get the message too, or hide the object, which ends
    // the loop.
    for (size_t index = 0; index < m_components.size() && m_shown; ++index) {
        Component& component = *m_components[index];
        if (const MessageHandler handler = component.Type().FindHandler(message))
            component.Guard([&] { handler(component, argument); });
    }
}

void Object::BroadcastMessage(std::string_view name, const Argument& argument) {
    SendMessage(name, argument);
    // The copied list lets handlers add children during the walk; those do not get this message
    // from here.
    for (Object* child : Children()) {
        if (child->m_shown)
            child->BroadcastMessage(name, argument);
    }
}

bool Object::HasHandler(std::string_view name) const {
    return std::ranges::any_of(m_components,
                               [&](const auto& each) { return each->Type().FindHandler(name); });
}

Box& Object::EditBox() {
    // Marked when the reference is handed out, so a reference kept past the next layout needs a
    // new call before further changes.
    InvalidateLayout();
    return m_box;
}

void Object::InvalidateLayout() {
    // Ancestors are marked too, because their sizes may depend on this one and the solver would
    // stop at a clean one. Above an inactive object nothing is marked, as it takes no room in its
    // parent.
    for (Object* object = this; object; object = object->m_active ? object->m_parent : nullptr) {
        object->m_placement.dirty = true;
        object->m_placement.naturalWidth.reset();
        object->m_placement.heightForWidth.reset();
    }
}

} // namespace engine
