#pragma once

#include "standins/kestrova/World.h"

/// The animation codes and their parameters. A direction runs from -1 (the player's left) to 1 (his right),
/// a height from 0 (the grass) to 1 (over his head), and a foot is 0 (right) or 1 (left).
namespace kestrova {

/// The kick code, and the foot.
Action KickAction(const Player& player, const Kick& kick);
Action KickAction(const Player& player, KickCode code, Vec2 target);
Action BlockAction(const Player& player, Vec2 ball);
/// The height, and the foot.
Action TrapAction(const Player& player, const Ball& ball);
/// The direction.
Action HeaderAction(const Player& player, Vec2 target);
Action TackleAction(const Player& player, Vec2 ball);
/// 0 while he holds the ball, 1 once he throws.
Action ThrowAction(bool throwing);
/// The direction, and the height.
Action KeeperAction(ActionCode code, const Player& keeper, Vec2 ball, float height);

/// The records that the client draws, at `blend` of the way from the tick before to the latest.
PlayerView ViewOf(const World& world, const Player& player, float blend);
BallView ViewOf(const Ball& ball, float blend);

} // namespace kestrova
