#pragma once

#include <string>

#include "engine/html/PageLayout.h"

namespace engine {

/// Lays out a UTF-8 HTML document for a view of that size, in the theme's font "text". It runs no script and
/// fetches nothing, so pictures and linked style sheets are left out.
PageLayout LayOutHtml(const std::string& html, Vec2 viewSize);

} // namespace engine
