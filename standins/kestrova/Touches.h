#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// Lets whoever the free ball has come to trap, head, block or catch it.
void ResolveTouches(World& world);

/// Gives `player` the ball at his feet, and starts him off up the pitch.
void TakeInStride(World& world, Player& player);

} // namespace kestrova
