#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

/// Loads a screen with every widget into the running engine, in "en", "ko" or "ar".
Object& ShowGallery(std::string_view language, int rows = 20);

} // namespace engine
