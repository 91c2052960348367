#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// What the laws and the moment allow a player to do with the ball.
struct Allowed {
    bool dribble = false;
    bool shot = false;
    bool kicks = true;   ///< otherwise only a lob, with the hands or the head
    bool offside = true; ///< whether the offside rule applies
};

/// A kick, or else a run with the ball to `dribbleTo`.
struct Choice {
    std::optional<Kick> kick;
    Vec2 dribbleTo;
};

/// Weighs every pass, run and shot by its risk, its reward and the player's orders, and takes what he
/// thinks is best. Unless he may dribble, the choice is always a kick.
Choice Choose(World& world, Player& player, Allowed allowed);

/// A cross for the teammate who is best placed in front of goal, however poor his chances.
Kick ChooseCross(World& world, Player& player);

/// A shot at the side of the goal that the keeper covers less.
Kick ChooseShot(World& world, const Player& player);

/// Up the pitch and away from the middle.
Kick ChooseClearance(World& world, const Player& player, float distance);

} // namespace kestrova
