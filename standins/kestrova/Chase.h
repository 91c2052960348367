#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// While nobody has the ball, sends the one player of each side who can get to it first.
void PlanChase(World& world);

} // namespace kestrova
