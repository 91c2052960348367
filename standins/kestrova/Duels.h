#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// Lets an opponent near the carrier go in for the ball. He wins it, is beaten, or fouls.
void ResolveDuels(World& world);

} // namespace kestrova
