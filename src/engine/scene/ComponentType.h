#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/Strings.h"
#include "engine/scene/Message.h"

namespace engine {

/// How a layout sets one field of a component. Exactly one of the functions is there.
struct FieldAccess {
    /// Parses a value and stores it.
    void (*set)(Component&, std::string_view text) = nullptr;
    /// Points a Ref at an object or at its fitting component. For a list of them `index` picks the element,
    /// and without it the next free one is taken. False when the object has no fitting component.
    bool (*bind)(Component&, Object& target, std::optional<size_t> index) = nullptr;
    Event& (*event)(Component&) = nullptr;
};

using MessageHandler = void (*)(Component&, const Argument&);

/// What the engine knows of a component class. ENGINE_COMPONENT (Reflect.h) adds the parts found by name.
struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool steps = false; ///< overrides one of the per-frame callbacks

    std::string_view name = "Component";
    const ComponentType* base = nullptr;
    Component& (*addTo)(Object&) = nullptr;
    StringMap<FieldAccess> fields;
    StringMap<MessageHandler> handlers;

    /// Both look through the base classes too, and give null when there is no such name.
    const FieldAccess* FindField(std::string_view fieldName) const;
    MessageHandler FindHandler(std::string_view handlerName) const;

    static const ComponentType* Find(std::string_view typeName);
    static void Register(const ComponentType& type);
};

namespace detail {

template <typename T>
concept NeverSteps = requires {
    { &T::OnStart } -> std::same_as<void (Component::*)()>;
    { &T::OnFrame } -> std::same_as<void (Component::*)()>;
    { &T::OnLateFrame } -> std::same_as<void (Component::*)()>;
    { &T::OnFixedStep } -> std::same_as<void (Component::*)()>;
};

template <typename T>
std::unique_ptr<Component> CopyComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    else
        return nullptr;
}

} // namespace detail

template <typename T>
ComponentType& TypeOf() {
    static ComponentType type{.copy = &detail::CopyComponent<T>, .steps = !detail::NeverSteps<T>};
    return type;
}

} // namespace engine
