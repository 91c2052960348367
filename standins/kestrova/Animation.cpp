/*
 * Turns the simulation's players, ball and kicks into the codes and numbers that the client
 * animates. The KickAction group and its siblings build an Action when something happens, and the
 * ViewOf functions copy the latest action into a drawable record together with position, movement
 * and facing. Most parameters come from Direction, which measures a point against the way the
 * player faces, so facing has to be up to date before an action is built. Nothing here changes the
 * world.
 */
#include "standins/kestrova/Animation.h"

namespace kestrova {
namespace {

/// The client hands the ball to a crouching keeper within 2 m of it, so he stands up well before that.
constexpr float kNearestCrouch = 4;

// This is the sine of the angle between his facing and the point, so a point straight behind him
// reads 0, just like one straight ahead.
float Direction(const Player& player, Vec2 point) {
    return Dot(Unit(point - player.position), RightOf(player.facing));
}

float Height(float metres) {
    return Ramp(metres, tuning::kBallRadius, 2.2f);
}

/// A ball is played to the right with the inside of the left foot.
float Foot(const Player& player, Vec2 point) {
    return Direction(player, point) > 0.3f ? 1.0f : 0.0f;
}

// Long balls, clearances and lobs have no case of their own and take the instep pass.
KickCode CodeOf(const Player& player, const Kick& kick) {
    switch (kick.kind) {
    case KickKind::Pass: return KickCode::InsidePass;
    case KickKind::ThroughBall:
        // A sine of 0.6 is about 37 degrees, so a through ball played further to either side than
        // that uses the outside of the foot.
        return std::abs(Direction(player, kick.target)) > 0.6f ? KickCode::OutsidePass : KickCode::InsidePass;
    case KickKind::Cross: return KickCode::Curled;
    case KickKind::Shot:
        return Distance(player.position, kick.target) < 13 ? KickCode::PlacedShot : KickCode::InstepShot;
    default: return KickCode::InstepPass;
    }
}

MoveCode KeeperMove(const World& world, const Player& keeper) {
    if (world.carrier == &keeper && world.inHands)
        return MoveCode::KeeperHolding;
    const bool set = keeper.behaviour == Behaviour::KeeperTense &&
                     Distance(keeper.position, world.ball.position) > kNearestCrouch;
    return set ? MoveCode::KeeperSet : MoveCode::Keeper;
}

// The order of the tests matters: a keeper who is slow or holds the ball gets keeper moves, while
// one running faster without it in his hands falls through to the outfield moves.
MoveCode MoveOf(const World& world, const Player& player) {
    const float speed = Length(player.velocity);
    const bool carries = world.carrier == &player;
    if (player.isKeeper && (speed < 1.5f || (carries && world.inHands)))
        return KeeperMove(world, player);
    // Returning here for slow players also keeps the division by speed below away from zero.
    if (speed < 0.6f)
        return player.behaviour == Behaviour::Press ? MoveCode::Guard : MoveCode::Forward;
    if (carries)
        return MoveCode::Dribble;
    // This is the cosine between running and facing: within about 53 degrees of his facing he runs
    // forward, within 53 degrees of his back he runs backwards, and between the two he goes
    // sideways.
    const float ahead = Dot(player.velocity, player.facing) / speed;
    return ahead > 0.6f ? MoveCode::Forward : ahead < -0.6f ? MoveCode::Backwards : MoveCode::Sideways;
}

std::array<float, 3> InSpace(Vec2 point, float height = 0) {
    return {point.x, height, point.z};
}

/// The turn about y that takes +z to `facing`.
std::array<float, 4> Rotation(Vec2 facing) {
    // The result is a quaternion in the order x, y, z, w, which needs half the angle. Facing +x is
    // a turn of 90 degrees and gives about {0, 0.71, 0, 0.71}.
    const float half = std::atan2(facing.x, facing.z) / 2;
    return {0, std::sin(half), 0, std::cos(half)};
}

} // namespace

Action KickAction(const Player& player, const Kick& kick) {
    return KickAction(player, CodeOf(player, kick), kick.target);
}

Action KickAction(const Player& player, KickCode code, Vec2 target) {
    return {ActionCode::Kick, static_cast<float>(code), Foot(player, target)};
}

// He blocks with the foot on the ball's side, so a ball to his left gives 1. Foot works the other
// way round, because a kick swings across the body.
Action BlockAction(const Player& player, Vec2 ball) {
    return {ActionCode::Kick, static_cast<float>(KickCode::Block), Direction(player, ball) < 0 ? 1.0f : 0.0f};
}

Action TrapAction(const Player& player, const Ball& ball) {
    return {ActionCode::Trap, Height(ball.height), Direction(player, ball.position) < 0 ? 1.0f : 0.0f};
}

Action HeaderAction(const Player& player, Vec2 target) {
    return {ActionCode::Header, Direction(player, target)};
}

Action TackleAction(const Player& player, Vec2 ball) {
    return {ActionCode::Tackle, Direction(player, ball)};
}

Action ThrowAction(bool throwing) {
    return {ActionCode::Throw, throwing ? 1.0f : 0.0f};
}

// The distance scales the direction: a ball directly to his right but 1.15 m away is halfway up
// the ramp and gives 0.5, a half dive.
Action KeeperAction(ActionCode code, const Player& keeper, Vec2 ball, float height) {
    // A ball straight at him needs no dive to either side.
    return {code, Direction(keeper, ball) * Ramp(Distance(keeper.position, ball), 0.3f, 2), Height(height)};
}

// Only the position is blended between ticks; velocity, facing and action are those of the latest
// tick.
PlayerView ViewOf(const World& world, const Player& player, float blend) {
    const MoveCode move = MoveOf(world, player);
    // Below this speed the direction of travel means little, so it is sent as 0 and does not
    // flicker.
    const bool moving = Length(player.velocity) > 0.3f;
    return {
        .position = InSpace(Mix(player.previous, player.position, blend)),
        .velocity = InSpace(player.velocity),
        .rotation = Rotation(player.facing),
        // A dribbler is heading for his next touch.
        .target = InSpace(move == MoveCode::Dribble ? world.ball.position : player.target),
        .side = player.side,
        .move = move,
        .moveDirection = moving ? Direction(player, player.position + player.velocity) : 0,
        .moveHeight = player.isKeeper ? Height(world.ball.height) : 0,
        .action = player.action.code,
        .actionFirst = player.action.first,
        .actionSecond = player.action.second,
        .behaviour = player.behaviour,
    };
}

BallView ViewOf(const Ball& ball, float blend) {
    return {
        .position =
            InSpace(Mix(ball.previous, ball.position, blend), Mix(ball.previousHeight, ball.height, blend)),
        .velocity = InSpace(ball.velocity, ball.climb),
        .rotation = {0, 0, 0, 1},
    };
}

} // namespace kestrova
