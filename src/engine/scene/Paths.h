#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Things on the screen named by a path: an object's name, or names joined by "/" of which the last is the
/// object's and the earlier ones any of its ancestors, in order from the top ("Mail/btnGetAll").
bool MatchesPath(const Object& object, std::string_view path);

/// The shown objects that a path names, in tree order.
std::vector<Object*> FindShown(std::string_view path);

} // namespace engine
