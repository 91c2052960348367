#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

class Entity;

namespace detail {

/// What a handle points at. It outlives its entity, and is empty once that is destroyed.
struct Anchor {
    Entity* entity = nullptr;
};

/// While a subtree is being cloned: the copy's anchor for each anchor inside the original.
using AnchorMap = std::unordered_map<const Anchor*, std::shared_ptr<Anchor>>;
void SetCloneMap(const AnchorMap* map);

/// A shared anchor whose copies follow the clone map, which is how a cloned template comes to refer to its
/// own parts wherever its components keep their handles.
struct AnchorLink {
    AnchorLink() = default;
    explicit AnchorLink(std::shared_ptr<Anchor> target) : anchor(std::move(target)) {}
    AnchorLink(const AnchorLink& other);
    AnchorLink(AnchorLink&&) = default;
    AnchorLink& operator=(const AnchorLink&) = default;
    AnchorLink& operator=(AnchorLink&&) = default;

    std::shared_ptr<Anchor> anchor;
};

[[noreturn]] void ThrowEmptyRef();

} // namespace detail

/// Something that a Ref can point at: an object or a component.
class Entity {
public:
    virtual ~Entity() { Expire(); }
    Entity& operator=(const Entity&) = delete;

    /// False once destroyed. Its memory lasts until the end of the frame.
    bool Exists() const { return m_link.anchor->entity != nullptr; }

protected:
    Entity();
    Entity(const Entity& original);

private:
    friend class Object;
    template <typename>
    friend class Ref;

    void Expire() { m_link.anchor->entity = nullptr; }

    detail::AnchorLink m_link;
};

/// A checked handle: it reads as empty once its target is destroyed, and using an empty one throws
/// DataError. Plain pointers and references to objects are good until the end of the frame; whatever is
/// kept longer is a Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_link(target ? static_cast<const Entity*>(target)->m_link.anchor : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    explicit operator bool() const { return m_link.anchor && m_link.anchor->entity; }

    /// The target, or null.
    T* Get() const { return *this ? static_cast<T*>(m_link.anchor->entity) : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            detail::ThrowEmptyRef();
        return *Get();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    detail::AnchorLink m_link;
};

} // namespace engine
