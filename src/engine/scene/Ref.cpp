/*
 * Gives each entity its anchor, and redirects copied anchor links through the clone map while one
 * is set.
 */
#include "engine/scene/Ref.h"

#include "engine/base/DataError.h"

namespace engine {
namespace detail {
namespace {

const AnchorMap* cloneMap = nullptr;

} // namespace

void SetCloneMap(const AnchorMap* map) {
    cloneMap = map;
}

AnchorLink::AnchorLink(const AnchorLink& other) : anchor(other.anchor) {
    if (!cloneMap)
        return;
    if (const auto copy = cloneMap->find(anchor.get()); copy != cloneMap->end())
        anchor = copy->second;
}

void ThrowEmptyRef() {
    throw DataError("an empty reference was used");
}

} // namespace detail

Entity::Entity() : m_link(std::make_shared<detail::Anchor>()) {
    m_link.anchor->entity = this;
}

Entity::Entity(const Entity& original) : m_link(original.m_link) {
    // The link is unchanged when no clone map covers the original. Sharing its anchor would make
    // handles to the original point at the copy, so the copy gets its own.
    if (m_link.anchor == original.m_link.anchor)
        m_link.anchor = std::make_shared<detail::Anchor>();
    m_link.anchor->entity = this;
}

} // namespace engine
