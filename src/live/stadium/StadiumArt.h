#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/draw/Image.h"

namespace prxm2 {

/// The stadium's pictures, drawn in code so they cost no files. Each call draws afresh.
namespace stadium_art {

/// The stands full, in `frames` poses of the same crowd: people bob and raise their arms in turn.
std::vector<Image> CrowdFrames(int frames);

/// The same stands with nobody in them.
Image EmptySeats();

/// The four advertising boards, one above the other, each a quarter of the height.
Image AdvertBoards();

/// A soft round glow, white at its heart and clear at its edge.
Image Glow();

} // namespace stadium_art

} // namespace prxm2
