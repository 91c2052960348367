/*
 * Plans where the attacking side's outfielders go while someone else has the ball. PlanSupport
 * builds one Shape and one offside line and passes them to Support for each man, who either
 * sprints in behind, overlaps, or takes his grid place shifted towards the box and into space. The
 * timers runFor and driftFor and the chosen drift stay in the player between plans, so a decision
 * outlasts the call that made it.
 */
#include "standins/kestrova/Support.h"

#include <limits>

#include "standins/kestrova/Shape.h"

namespace kestrova {
namespace {

using namespace tuning;

// Multiplying a rate per second by this gives the chance within a single plan.
constexpr float kPlanSeconds = kTick * kTicksPerPlan;
constexpr float kDriftMetres = 5;
constexpr std::array<Vec2, 7> kDrifts{
    {{0, 0}, {0, 1}, {0, -1}, {0.7f, 0.6f}, {0.7f, -0.6f}, {-0.7f, 0.6f}, {-0.7f, -0.6f}}};

// Rows are numbered from the front, so this takes in the forwards and the attacking midfielders.
bool PlaysUpFront(const Player& player) {
    return player.orders.Line() <= Row::AttackingMidfield;
}

/// How good a place is to be passed to: away from opponents and teammates, and in sight of the ball.
float Room(const World& world, const Player& player, Vec2 place) {
    // The starting values are ceilings: opponents beyond 8 metres, or 3 from the passing lane,
    // make no difference. The best score is 8 + 1.5 * 3 = 12.5, and a teammate heading within 2
    // metres of the place takes off 5.
    float nearest = 8;
    float lane = 3;
    for (const Player& opponent : world.OpponentsOf(player).players) {
        nearest = std::min(nearest, Distance(opponent.position, place));
        lane = std::min(lane, Distance(opponent.position,
                                       NearestOnSegment(opponent.position, world.ball.position, place)));
    }
    float crowding = 0;
    for (const Player& mate : world.TeamOf(player).players)
        if (&mate != &player)
            crowding += 5 * Ramp(Distance(mate.target, place), 9, 2);
    return nearest + 1.5f * lane - crowding;
}

void LookForSpace(World& world, Player& player, Vec2 spot) {
    const Team& team = world.TeamOf(player);
    const float range =
        kDriftMetres * player.orders.attackRange * (player.orders.Line() == Row::Defence ? 0.6f : 1);
    float most = std::numeric_limits<float>::lowest();
    for (const Vec2 direction : kDrifts) {
        const Vec2 drift = direction * range;
        const float room = Room(world, player, team.Frame(pitch::Inside(spot + drift, 1.5f))) -
                           0.2f * Distance(drift, player.drift);
        if (room > most) {
            most = room;
            player.drift = drift;
        }
    }
    // Sharper movement off the ball means a new look sooner: the factor is 1 at full skill and
    // nearly 1.5 at the lowest.
    player.driftFor = world.dice.Between(0.6f, 1.4f) * (1.5f - 0.5f * player.Skill(Ability::OffTheBall));
}

void ConsiderRun(World& world, Player& player, Vec2 ball, float offsideLine) {
    // runFor has to sink to -1 before another run, so the stretch below zero is a rest.
    if (!world.carrier || player.runFor > -1)
        return;
    const Orders& orders = player.orders;
    const Vec2 here = world.TeamOf(player).Frame(player.position);
    const float eagerness = orders.counterAttacks && world.attackAge < kCounterSeconds ? 1.8f : 1;
    if (PlaysUpFront(player)) {
        // With the offside line at 30, he must stand between 21 and 29.5 and less than 40 ahead of
        // the ball.
        const bool onTheShoulder =
            here.x < offsideLine - 0.5f && here.x > offsideLine - 9 && here.x - ball.x < 40;
        const float rate = kRunsPerSecond(player.Skill(Ability::OffTheBall)) * eagerness;
        if (onTheShoulder && world.dice.Chance(rate * kPlanSeconds))
            player.runFor = kRunSeconds;
        return;
    }
    // A positive product means that he and the ball are on the same flank. Central defenders stay
    // at home.
    const bool mayLeavePost = orders.IsWide() ? here.z * ball.z > 0 : orders.Line() != Row::Defence;
    // A leaning of -1 makes the rate zero, 0 leaves it as it is, and 1 triples it: 2 * 1.5.
    const float rate =
        kOverlapsPerSecond * (1 + orders.overlapping) * (1 + orders.overlapping / 2) * eagerness;
    if (mayLeavePost && ball.x > -20 && world.dice.Chance(rate * kPlanSeconds))
        player.runFor = kOverlapSeconds;
}

/// With the ball out wide near the box, the players on the other side of it come in for the cross.
Vec2 DrawnIntoBox(const Player& player, Vec2 spot, Vec2 ball) {
    if (player.orders.Line() > Row::Midfield || (player.orders.IsWide() && spot.z * ball.z > 0))
        return spot;
    // A spot at z = 20 gives 9, held to 8. The two ramps below multiply, so the ball must be both
    // well forward and wide before anyone is drawn in, and at x = 30 and 16 metres out the pull is
    // complete.
    const Vec2 post{PlaysUpFront(player) ? 45.0f : 38.0f, std::clamp(spot.z * 0.45f, -8.0f, 8.0f)};
    return Mix(spot, post, Ramp(ball.x, 15, 30) * Ramp(std::abs(ball.z), 9, 16));
}

void Support(World& world, Player& player, const Shape& shape, float offsideLine) {
    const Team& team = world.TeamOf(player);
    const Vec2 here = team.Frame(player.position);
    ConsiderRun(world, player, shape.Focus(), offsideLine);
    const bool running = player.runFor > 0;
    if (running && PlaysUpFront(player) && here.x < offsideLine + 1.5f) {
        const Vec2 behind{std::min(offsideLine + 8, 47.0f), here.z * 0.8f};
        player.GoTo(team.Frame(behind), kSprint, Behaviour::RunInBehind);
        return;
    }

    const bool overlapping = running && !PlaysUpFront(player);
    // Ends a run in behind once he is 1.5 metres past the line, yet leaves a negative rest
    // untouched.
    if (!overlapping)
        player.runFor = std::min(player.runFor, 0.0f);
    Vec2 spot = shape.Spot(overlapping ? player.orders.overlapCell : player.orders.cell);
    spot.x += player.orders.attackAdvance + (overlapping ? 6.0f : 0.0f);
    if (player.orders.IsWide())
        spot.x += 5;
    spot = DrawnIntoBox(player, spot, shape.Focus());
    if (player.driftFor <= 0)
        LookForSpace(world, player, spot);
    spot = pitch::Inside(spot + player.drift, 1.5f);
    // The offside limit comes after the advance, the pull into the box and the drift, since each
    // of them can carry him over the line.
    spot.x = std::min(spot.x, offsideLine - 1);
    player.GoTo(team.Frame(spot), PaceFor(Distance(here, spot), overlapping ? kSprint : kRun),
                Behaviour::FindSpace);
}

} // namespace

void PlanSupport(World& world) {
    Team& team = world.teams[world.attackingSide];
    const Shape shape(world, team);
    const float offsideLine = world.OffsideLine(team);
    for (Player& player : team.players)
        if (!player.isKeeper && &player != world.carrier)
            Support(world, player, shape, offsideLine);
}

} // namespace kestrova
