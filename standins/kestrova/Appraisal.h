#pragma once

#include "standins/kestrova/World.h"

/// How a player reads the game. These are his estimates; what really happens follows from the ball's flight.
namespace kestrova {

/// The chance of scoring from a point in the team's frame, with only the keeper to beat.
float Opening(Vec2 point);

/// What it is worth to have the ball at a point in the team's frame.
float Worth(Vec2 point);

/// The chance that a pass gets to its receiver.
float PassSafety(const World& world, const Player& passer, const Kick& kick);

/// The chance of keeping the ball on a run to `target`.
float DribbleSafety(const World& world, const Player& carrier, Vec2 target);

/// The chance that a shot gets past the outfielders.
float ShotClearance(const World& world, const Player& shooter);

} // namespace kestrova
