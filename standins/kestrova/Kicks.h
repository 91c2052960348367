#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// How the ball is struck.
enum class Contact { Foot, PlacedBall, Head, Hands };

/// How long a pass of this kind is on its way.
float FlightSeconds(KickKind kind, float distance);

/// Sends the ball off, as near to what was meant as the player's skill and the pressure on him allow,
/// and notes which of his teammates stand offside.
void Strike(World& world, Player& player, const Kick& kick, Contact contact);

/// Clears the offside flags, for the restarts at which the rule does not apply.
void ForgetOffside(World& world);

} // namespace kestrova
