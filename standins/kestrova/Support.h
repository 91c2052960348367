#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// Moves the attacking outfielders without the ball: into space, in behind, on the overlap and into the box.
void PlanSupport(World& world);

} // namespace kestrova
