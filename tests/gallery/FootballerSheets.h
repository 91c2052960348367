#pragma once

#include <filesystem>

#include "tests/support/TestRun.h"

namespace prxm2 {

/// Restarts `run` with nothing but footballers on a patch of grass under a floodlight, and writes pictures
/// of him into `folder`: "footballer-looks.png" (six looks in six kits, from the front and from behind),
/// "footballer-smile.png" (his face at rest and smiling) and "footballer-levels.png" (his four levels of
/// detail side by side up close, then each at the distance the match camera sees it, and a player as the
/// match draws him). Returns the draw calls of one footballer as the match draws him.
int FilmFootballers(engine::TestRun& run, const std::filesystem::path& folder);

} // namespace prxm2
