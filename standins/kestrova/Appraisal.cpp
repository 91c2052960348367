/*
 * Puts numbers on what a position is worth and how likely a pass, a dribble or a shot is to come
 * off. Opening and Worth take points in the team's frame, while the three estimates below them
 * work in world coordinates, so callers must convert. Each of those estimates multiplies in one
 * factor per opponent, as if the opponents acted independently. Nothing is stored between calls.
 */
#include "standins/kestrova/Appraisal.h"

#include "standins/kestrova/Kicks.h"

namespace kestrova {
namespace {

using namespace tuning;

/// How far a player is expected to get towards a ball that is `seconds` away.
float Cover(float seconds) {
    // The first 0.6 s count for nothing but his reach; after that he gains 6.5 m each second. A
    // ball 1.6 s away is therefore covered up to kReach + 6.5 m.
    return kReach + 6.5f * std::max(0.0f, seconds - 0.6f);
}

Vec2 Soon(const Player& player) {
    return player.position + player.velocity * 0.35f;
}

/// The chance that an opponent cuts out a rolling ball on its way.
float LaneRisk(const Player& opponent, Vec2 from, const Kick& kick, float seconds) {
    const Vec2 point = NearestOnSegment(Soon(opponent), from, kick.target);
    // The share of the way also sets the time the opponent has, as if the ball rolled evenly. The
    // floor of 1 m avoids dividing by zero on a tiny pass, and the last ramp below drops opponents
    // whose nearest point is the kicker himself.
    const float share = Distance(from, point) / std::max(1.0f, Distance(from, kick.target));
    const float gap = Distance(Soon(opponent), point);
    const float risk = 0.85f * Ramp(gap - Cover(seconds * share), 1.2f, -0.8f) * Ramp(share, 0, 0.04f);
    const bool receiverIsNearer = Distance(Soon(*kick.receiver), point) < gap;
    return receiverIsNearer ? risk * 0.25f : risk;
}

/// The chance that an opponent wins the ball where it arrives.
float ArrivalRisk(const Player& opponent, const Kick& kick, float seconds) {
    const float gap = Distance(Soon(opponent), kick.target);
    // Positive when the receiver is nearer to the target. When both are level, an outfielder who
    // is in time gets the midpoint of 0.25 and 0.9, which is 0.575.
    const float lead = gap - Distance(Soon(*kick.receiver), kick.target);
    const float inTime = Ramp(gap - Cover(seconds), 2, -1.5f);
    return inTime * Mix(opponent.isKeeper ? 0.6f : 0.25f, 0.9f, Ramp(lead, 2.5f, -2.5f));
}

} // namespace

float Opening(Vec2 point) {
    const Vec2 toGoal = pitch::kFarGoal - point;
    // Approximates the angle that the goal fills in his view, which narrows with distance and from
    // the side. The added 4 keeps the divisor above zero on the goal line, and a point behind that
    // line gets 0.
    const float angle = 2 * pitch::kGoalHalfWidth * std::max(0.0f, toGoal.x) / (Dot(toGoal, toGoal) + 4);
    return std::min(0.7f, 0.75f * angle * angle);
}

float Worth(Vec2 point) {
    // Sideways distance counts for only 0.3 of its length. A point 55 m straight out from the goal
    // gives 0.5, which is then squared, so gains near goal weigh more.
    const float progress = 1 - Length({pitch::kHalfLength - point.x, point.z * 0.3f}) / 110;
    // Until the last few metres, the wings are where the room is.
    const float width = 1 + kWorthOfWidth * Ramp(std::abs(point.z), 6, 26) * Ramp(point.x, 48, 30);
    return 0.005f + kWorthOfGround * progress * progress * width + kWorthOfOpening * Opening(point);
}

float PassSafety(const World& world, const Player& passer, const Kick& kick) {
    const Vec2 from = world.ball.position;
    const float distance = Distance(from, kick.target);
    const float seconds = FlightSeconds(kick.kind, distance);
    const bool rolls = kick.kind == KickKind::Pass || kick.kind == KickKind::ThroughBall;

    // The metres the receiver still lacks when the ball arrives. Two metres short makes the pass
    // hopeless, and two to spare costs nothing. The kick must have a receiver.
    const float late = Distance(Soon(*kick.receiver), kick.target) - kick.receiver->TopSpeed() * seconds;
    float safety = Ramp(late, 2, -2) * Ramp(distance, 130, 15);
    for (const Player& opponent : world.OpponentsOf(passer).players) {
        const float onTheWay = rolls ? LaneRisk(opponent, from, kick, seconds) : 0;
        // A pass to feet is judged along its lane, a ball in the air where it lands, and a through
        // ball by the worse of the two.
        const float onArrival = kick.kind == KickKind::Pass ? 0 : ArrivalRisk(opponent, kick, seconds);
        safety *= 1 - std::max(onTheWay, onArrival);
    }
    return safety;
}

float DribbleSafety(const World& world, const Player& carrier, Vec2 target) {
    // Starting 1.5 m along the run gives less weight to opponents close behind the carrier.
    const Vec2 from = Towards(carrier.position, target, 1.5f);
    const float risk = 0.5f - 0.2f * carrier.Skill(Ability::Dribbling);
    float safety = 1;
    for (const Player& opponent : world.OpponentsOf(carrier).players) {
        const float gap = Distance(opponent.position, NearestOnSegment(opponent.position, from, target));
        safety *= 1 - risk * Ramp(gap, 4.5f, 0.5f);
    }
    return safety;
}

float ShotClearance(const World& world, const Player& shooter) {
    const Vec2 goal = world.TeamOf(shooter).Frame(pitch::kFarGoal);
    const Vec2 from = Towards(shooter.position, goal, 1);
    float clearance = 1;
    // The keeper is left out because Opening already allows for him. Two outfielders right in the
    // way leave 0.7 * 0.7 = 0.49.
    for (const Player& opponent : world.OpponentsOf(shooter).players) {
        const float gap = Distance(opponent.position, NearestOnSegment(opponent.position, from, goal));
        if (!opponent.isKeeper)
            clearance *= 1 - 0.3f * Ramp(gap, 1.8f, 0.5f);
    }
    return clearance;
}

} // namespace kestrova
