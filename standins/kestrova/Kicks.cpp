/*
 * Turns an intended kick into a moving ball with human error in it. Strike gets a deviation from
 * Inaccuracy, bends the aim and the length by it, and launches the ball by rolling or lofting it,
 * or through Shoot. It then records the touch and the new flight, and fixes who is offside at that
 * moment. Every roll comes from the world's one dice, so adding or reordering rolls changes the
 * rest of a seeded match.
 */
#include "standins/kestrova/Kicks.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kHeadHeight = 1.8f;
constexpr float kKneeHeight = 0.5f;

/// The deviation of a kick's direction.
float Inaccuracy(const World& world, const Player& player, const Kick& kick, Contact contact) {
    using enum Ability;
    // A header uses Heading even for a keeper. Any other kick by a keeper uses GoalKicks in place
    // of the ability passed in.
    const auto skill = [&](Ability withFoot) {
        return player.Skill(contact == Contact::Head ? Heading
                            : player.isKeeper        ? GoalKicks
                                                     : withFoot,
                            Technique);
    };
    float error = kPassError(skill(Passing));
    if (kick.kind == KickKind::Shot)
        error = kShotError(skill(Distance(player.position, kick.target) < 18 ? Finishing : Shooting));
    else if (kick.kind == KickKind::Cross || kick.kind == KickKind::LongBall)
        error = kLongBallError(skill(kick.kind == KickKind::Cross ? Crossing : Passing));
    else if (kick.kind == KickKind::Clearance)
        error = 2 * kLongBallError(skill(Passing));

    // A placed ball or a throw from the hands returns early, so pressure never affects it.
    if (contact == Contact::PlacedBall || contact == Contact::Hands)
        return error * kPlacedBallErrorFactor;
    const float pressure = world.PressureOn(player) * kErrorUnderPressure(player.Skill(Determination));
    return error * (1 + pressure) * (contact == Contact::Head ? kHeaderErrorFactor : 1);
}

void Shoot(World& world, const Player& player, Vec2 target, float error, Contact contact) {
    const float distance = std::max(1.0f, Distance(world.ball.position, target));
    const float speed = contact == Contact::Head
                            ? kHeaderSpeed(player.Skill(Ability::Heading, Ability::Strength))
                            : kShotSpeed(player.Skill(Ability::Shooting, Ability::Strength));
    const float meant = world.dice.Between(0.3f, 1.9f);
    // The height error grows with distance: a deviation of 0.05 at 20 metres gives 0.55 metres, so
    // at most 1.65 off. The floor keeps the ball above ground, but nothing caps it, so shots can
    // go over.
    const float height = std::max(kBallRadius, meant + world.dice.Error(0.55f * error * distance));
    world.ball.Loft(target, height, distance / speed);
}

void FlagOffside(World& world, const Player& kicker) {
    ForgetOffside(world);
    Team& team = world.TeamOf(kicker);
    const float line = world.OffsideLine(team);
    // Flags last until the next kick or a call to ForgetOffside, so later running does not change
    // them. A mate must be more than 0.3 metres past the line.
    for (Player& mate : team.players)
        mate.offside = &mate != &kicker && team.Frame(mate.position).x > line + 0.3f;
}

} // namespace

float FlightSeconds(KickKind kind, float distance) {
    switch (kind) {
    case KickKind::Pass: return RollingSeconds(distance, kPassArrivalSpeed);
    case KickKind::ThroughBall: return RollingSeconds(distance, kThroughBallArrivalSpeed);
    case KickKind::Cross: return 0.55f + distance / 40;
    case KickKind::Lob: return 0.35f + distance / 22;
    // A long ball of 40 metres takes 1.85 seconds, against 1.55 for a cross.
    default: return 0.85f + distance / 40;
    }
}

void Strike(World& world, Player& player, const Kick& kick, Contact contact) {
    Ball& ball = world.ball;
    const float error = Inaccuracy(world, player, kick, contact);
    const Vec2 aim = TurnedRight(kick.target - ball.position, world.dice.Error(error));
    // With an error of 0.05 a pass comes out between 85 and 115 percent of its length. A shot
    // keeps its length and errs in direction and height.
    const float weight = kick.kind == KickKind::Shot ? 1 : 1 + world.dice.Error(error);
    const Vec2 target = ball.position + aim * weight;
    const float seconds = FlightSeconds(kick.kind, Distance(ball.position, target));
    switch (kick.kind) {
    case KickKind::Pass: ball.Roll(target, kPassArrivalSpeed); break;
    case KickKind::ThroughBall: ball.Roll(target, kThroughBallArrivalSpeed); break;
    case KickKind::Shot: Shoot(world, player, target, error, contact); break;
    case KickKind::Cross: ball.Loft(target, kHeadHeight, seconds); break;
    default: ball.Loft(target, kKneeHeight, seconds); break;
    }

    world.NoteTouch(player);
    // Replaces the whole flight, so nothing of the last kick, its age included, carries over.
    world.flight = {.kicker = &player, .kind = kick.kind, .receiver = kick.receiver, .duration = seconds};
    FlagOffside(world, player);
    CountKick(world);
}

void ForgetOffside(World& world) {
    for (Team& team : world.teams)
        for (Player& player : team.players)
            player.offside = false;
}

} // namespace kestrova
