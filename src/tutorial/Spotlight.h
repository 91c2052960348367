#pragma once

#include <array>
#include <optional>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace prxm2 {

/// The four pieces of a screen that lie around a hole in it: above, below, and the two sides between them.
/// Without a hole the first piece is the whole screen and the others are empty.
std::array<Rect, 4> AroundHole(const Rect& screen, const std::optional<Rect>& hole);

/// Where a bubble of that size goes beside the hole: below it when there is room, else above, across centred
/// on it and kept on the screen; else on the side with more room, if that has enough; else over its middle.
/// Without a hole, in the middle of the screen.
Rect BesideHole(const Rect& screen, const std::optional<Rect>& hole, Vec2 bubble);

} // namespace prxm2
