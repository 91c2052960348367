#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Sets one of the attributes that every object has, such as "width" or "bg". False for any other name.
bool SetObjectAttribute(Object& object, std::string_view name, std::string_view value);

} // namespace engine
