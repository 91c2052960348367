#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// Moves the defending outfielders into their shape, each leaning towards the attacker in his zone.
void PlanMarking(World& world);

/// Sends one defender at the carrier, and a second to cover him when it is called for.
void PlanPressing(World& world);

} // namespace kestrova
