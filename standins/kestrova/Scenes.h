#pragma once

#include "standins/kestrova/World.h"

/// What the players do while there is no ball to play.
namespace kestrova {

/// Everybody eases off.
void PlanPause(World& world);

/// The scorer makes for the corner with his teammates after him, and the others trudge back.
void PlanCelebration(World& world, Player& scorer);

/// Everybody walks towards the tunnel.
void PlanWalkOff(World& world);

} // namespace kestrova
