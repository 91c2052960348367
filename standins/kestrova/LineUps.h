#pragma once

#include "standins/kestrova/World.h"

/// Where everybody but the taker stands at the restarts that are played from fixed places.
namespace kestrova {

void LineUpForKickOff(World& world, const Player& taker);
void LineUpForPenalty(World& world, const Player& taker);

/// For a corner or a free kick near goal, taken from `spot`.
void LineUpInBox(World& world, const Player& taker, Vec2 spot, bool withWall);

} // namespace kestrova
