/*
 * Places the side without the ball. PlanMarking gives each outfielder a spot from the team's shape
 * and pulls him towards an attacker in his zone, with a shared set of marks so that no attacker is
 * taken twice. PlanPressing then deals with the carrier, sending one player at him and perhaps a
 * second as cover. Both steer through GoTo, so PlanPressing has to come later to have the last
 * word on those two. It also needs a carrier.
 */
#include "standins/kestrova/Defence.h"

#include <bitset>

#include "standins/kestrova/Shape.h"

namespace kestrova {
namespace {

using namespace tuning;

using Marked = std::bitset<kStarters>;

/// Takes the nearest attacker in the defender's zone whom nobody marks yet.
const Player* PickUp(const World& world, const Player& defender, Vec2 spot, Marked& marked) {
    // The search radius doubles as the best distance so far, so nobody outside the zone is found.
    // Defenders earlier in the team list pick first, and the carrier is left to the pressing.
    const Team& attackers = world.OpponentsOf(defender);
    float nearest =
        (defender.orders.marksMan ? kManMarkingRadius : kZoneRadius) * defender.orders.defenceRange;
    std::optional<size_t> found;
    for (size_t k = 0; k < kStarters; ++k) {
        const Player& attacker = attackers.players[k];
        const float distance = Distance(attacker.position, spot);
        if (!marked[k] && !attacker.isKeeper && &attacker != world.carrier && distance < nearest) {
            nearest = distance;
            found = k;
        }
    }
    if (!found)
        return nullptr;
    marked.set(*found);
    return &attackers.players[*found];
}

void Defend(const World& world, Player& defender, const Shape& shape, Marked& marked) {
    const Team& team = world.TeamOf(defender);
    const Orders& orders = defender.orders;
    // The spot is in the team's frame throughout this method; only the search and the final place
    // use world coordinates.
    Vec2 spot = shape.Spot(orders.cell) + Vec2{orders.defenceAdvance, 0};
    const Player* man = PickUp(world, defender, team.Frame(spot), marked);
    if (man) {
        // Aims 2 m on the goal side of where the man will be in 0.3 s.
        const Vec2 goalSide = Towards(team.Frame(man->position + man->velocity * 0.3f), pitch::kOwnGoal, 2);
        const float tightness =
            kMarkingTightness(defender.Skill(Ability::Marking)) + (orders.marksMan ? 0.15f : 0);
        // Kept from before the mix, because the back line is held against its own place and not
        // the man's. With a line of -30 and a mixed spot of -38, a defender drops to -38, but in a
        // trap he stands at -28.
        const float line = spot.x;
        spot = Mix(spot, goalSide, tightness);
        // The back line never steps out far. In a trap it does not follow a runner either.
        if (orders.Line() == Row::Defence)
            spot.x = orders.playsOffside ? line + 2 : std::min(spot.x, line + 2);
    }
    const Vec2 place = team.Frame(pitch::Inside(spot, 1));
    const float fastest = kRecoveryPace(defender.Skill(Ability::Positioning)) + 0.06f * orders.tempo +
                          (orders.Line() == Row::Defence ? 0.12f : 0);
    defender.GoTo(place, PaceFor(Distance(defender.position, place), fastest),
                  man ? Behaviour::Mark : Behaviour::HoldShape);
}

} // namespace

void PlanMarking(World& world) {
    Team& team = world.teams[1 - world.attackingSide];
    const Shape shape(world, team);
    Marked marked;
    for (Player& defender : team.players) {
        // Ends a run that is still going on from an attack and leaves a negative value as it is.
        defender.runFor = std::min(defender.runFor, 0.0f);
        if (!defender.isKeeper)
            Defend(world, defender, shape, marked);
    }
}

void PlanPressing(World& world) {
    const Player& carrier = *world.carrier;
    Team& team = world.OpponentsOf(carrier);
    const Vec2 goal = team.Frame(pitch::kOwnGoal);
    const Vec2 ahead = carrier.position + carrier.velocity * 0.35f;
    // Measured in metres: a full order to press is worth 2 m, and being off his feet costs 6 m.
    const auto effort = [&](const Player& player) {
        return Distance(player.position, Towards(ahead, goal, 2)) - 2 * player.orders.pressing +
               (player.IsOnHisFeet() ? 0.0f : 6.0f);
    };

    // Far from his own goal he only stands in the way, unless he has been told to press.
    Player& first = team.Cheapest(effort);
    // At 70 m from goal without pressing orders the danger is 0.5, and he stands off by 2.95 m. A
    // pressing order of 1 makes the carrier count as 25 m nearer to goal.
    const float danger = Ramp(Distance(ahead, goal) - 25 * first.orders.pressing, 85, 55);
    first.GoTo(Towards(ahead, goal, Mix(5.0f, 0.9f, danger)), Mix(kJog, kSprint, danger), Behaviour::Press);

    // The huge cost keeps the first player from being picked again.
    Player& second =
        team.Cheapest([&](const Player& player) { return &player == &first ? 1e3f : effort(player); });
    // The second man helps only when the carrier is near enough to goal and he himself is within
    // 12 m; otherwise he keeps his earlier orders.
    const bool covers = Distance(ahead, goal) < kCoverRange + team.style.cover;
    if (covers && Distance(second.position, ahead) < 12)
        second.GoTo(Towards(ahead, goal, 4.5f), kRun, Behaviour::Mark);
}

} // namespace kestrova
