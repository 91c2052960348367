#pragma once

#include <filesystem>

#include "tests/support/TestRun.h"

namespace prxm2 {

/// Restarts `run` with nothing but the footballer on a patch of grass, plays each of his clips on a row of
/// six of him, each a little further through it, and writes contact sheets into `folder`: three clips a
/// sheet, each filmed from the side at his height and from high up, as a television camera sees him. A ball
/// sits at his hold point in the clips that move it. The sheets are named after their clips.
void FilmMotions(engine::TestRun& run, const std::filesystem::path& folder);

} // namespace prxm2
