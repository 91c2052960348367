#pragma once

#include "engine/scene/Object.h"

/// The three ways in which a layout ties objects together. Each throws DataError when its other end is
/// missing.
namespace engine {

/// `field="m_lblName"` or `field="m_rows[2]"`: stores the object, or its fitting component, in the nearest
/// component at or above it that has such a field. A leading "^" starts the search at the parent.
void BindToField(Object& object, std::string_view field);

/// `target="btnOK"`: points a component's field at the nearest object of that name, looking first inside its
/// own object and then inside each ancestor. "." is its own object.
void BindByName(Component& component, const FieldAccess& field, std::string_view name);

/// `click="OnClickTab(2)"`: adds a message to the nearest object at or above `source` that handles it.
void AddHandler(Event& event, Object& source, std::string_view call);

} // namespace engine
