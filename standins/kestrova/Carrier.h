#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// One tick of the player on the ball: he settles it, looks up, runs with it, and swings at it.
void StepCarrier(World& world);

/// Moves the ball along at the carrier's feet, or in his hands.
void CarryBall(World& world);

} // namespace kestrova
