/*
 * Carries out a restart, from choosing the taker to the strike. `SetUp` picks him and puts the
 * ball down, `WindUp` decides on the kick and starts his movement, and `Take` plays it. The later
 * steps rely on the `taker` and `kick` stored by the earlier ones, so the order cannot change. In
 * between, `Plan` moves the others unless they have been lined up.
 */
#include "standins/kestrova/Restart.h"

#include "standins/kestrova/Animation.h"
#include "standins/kestrova/Decisions.h"
#include "standins/kestrova/Defence.h"
#include "standins/kestrova/Goalkeeper.h"
#include "standins/kestrova/Kicks.h"
#include "standins/kestrova/LineUps.h"
#include "standins/kestrova/Shape.h"
#include "standins/kestrova/Support.h"

namespace kestrova {
namespace {

using namespace tuning;
using enum RestartKind;

constexpr float kSetPieceRange = 36;
constexpr float kDirectShotRange = 27;
/// The named thrower is not fetched from further away than this.
constexpr float kLongestWalkToThrow = 30;

Player& PickTaker(World& world, const Restart& restart) {
    Team& team = world.teams[restart.side];
    // Positive z is the team's left, and the left-hand taker comes first in each pair.
    const size_t flank = team.Frame(restart.spot).z > 0 ? 0 : 1;
    const auto distance = [&](const Player& player) { return Distance(player.position, restart.spot); };
    // Skill decides when the named man is not available. Fifty metres cost only 0.01 of skill, so
    // distance merely separates near equals.
    const auto namedOrBest = [&](int licence, Ability ability) -> Player& {
        Player* named = team.Outfielder(licence);
        return named ? *named : team.Cheapest([&](const Player& player) {
            return distance(player) / 5000 - player.Skill(ability);
        });
    };

    if (restart.kind == GoalKick || restart.kind == KeeperBall)
        return team.Keeper();
    // The cheapest is the most central man furthest forward: row 0, column 2 costs 0, row 0,
    // column 4 costs 2, and row 1, column 2 costs 3.
    if (restart.kind == KickOff)
        return team.Cheapest([](const Player& player) {
            return static_cast<float>(3 * player.orders.cell.row + std::abs(player.orders.cell.column - 2));
        });
    if (restart.kind == Penalty)
        return namedOrBest(team.roles.targetMan, Ability::Finishing);
    if (restart.kind == Corner)
        return namedOrBest(team.roles.cornerTakers[flank], Ability::Crossing);
    if (restart.IsSetPiece(world))
        return namedOrBest(team.roles.freeKickTakers[flank], Ability::Shooting);
    Player* thrower = restart.kind == ThrowIn ? team.Outfielder(team.roles.throwers[flank]) : nullptr;
    return thrower && distance(*thrower) < kLongestWalkToThrow ? *thrower : team.Cheapest(distance);
}

bool OffsideApplies(RestartKind kind) {
    return kind != ThrowIn && kind != Corner && kind != GoalKick;
}

Kick ChooseKick(World& world, const Restart& restart) {
    Player& taker = *restart.taker;
    const Vec2 spot = world.TeamOf(taker).Frame(restart.spot);
    const bool inRange = Distance(spot, pitch::kFarGoal) < kDirectShotRange && std::abs(spot.z) < 16;
    if (restart.kind == Penalty || (restart.kind == FreeKick && inRange))
        return ChooseShot(world, taker);
    // What is left here is a corner, or a free kick near goal but too far out or too wide for a
    // shot.
    if (restart.IsSetPiece(world))
        return ChooseCross(world, taker);

    const bool byHand = restart.kind == ThrowIn;
    const Kick kick = *Choose(world, taker, {.kicks = !byHand, .offside = OffsideApplies(restart.kind)}).kick;
    // A kick-off, or a throw without a receiver, goes instead to the teammate whose distance is
    // closest to 12 m. The taker's cost of 1000 rules him out.
    if (restart.kind != KickOff && (!byHand || kick.receiver))
        return kick;
    Player& nearest = world.TeamOf(taker).Cheapest([&](const Player& mate) {
        return &mate == &taker ? 1e3f : std::abs(Distance(mate.position, restart.spot) - 12);
    });
    return {byHand ? KickKind::Lob : KickKind::Pass, nearest.position, &nearest};
}

KickCode CodeOf(const Restart& restart) {
    if (restart.kind == KickOff)
        return KickCode::KickOff;
    if (restart.kick.kind == KickKind::Shot)
        return KickCode::SetPieceShot;
    return restart.kick.kind == KickKind::Pass ? KickCode::SetPieceShort : KickCode::SetPieceLong;
}

void KeepOpponentsAway(World& world, const Restart& restart) {
    Team& opponents = world.teams[1 - restart.side];
    const float room = restart.kind == ThrowIn ? 4 : pitch::kFreeKickDistance;
    for (Player& player : opponents.players) {
        if (player.isKeeper)
            continue;
        // Pushed straight out from the spot to the required distance, then kept on the pitch.
        if (Distance(player.target, restart.spot) < room)
            player.target = pitch::Inside(Towards(restart.spot, player.target, room), 0);
        if (Distance(player.position, restart.spot) < room || restart.kind == GoalKick)
            player.pace = std::max(player.pace, PaceFor(Distance(player.position, player.target), kSprint));
    }
}

} // namespace

bool Restart::IsSetPiece(const World& world) const {
    const bool nearGoal = Distance(world.teams[side].Frame(spot), pitch::kFarGoal) < kSetPieceRange;
    return kind == Corner || kind == Penalty || (kind == FreeKick && nearGoal);
}

void Restart::SetUp(World& world) {
    taker = &PickTaker(world, *this);
    world.GiveBallTo(*taker);
    // A pass from before the stoppage must not count as an assist afterwards.
    world.provider = nullptr;
    world.inHands = kind == KeeperBall;
    if (kind == KeeperBall) {
        const Team& team = world.teams[side];
        // He carries the ball 3 m forward but stays a metre inside his box: from -45 he goes to
        // -42, from -38 only to -37.
        const Vec2 onwards = team.Frame(spot) + Vec2{3, 0};
        taker->GoTo(team.Frame({std::min(onwards.x, -pitch::kBoxEdge - 1), onwards.z}), kWalk,
                    Behaviour::Dribble);
        return;
    }

    if (kind == KickOff)
        LineUpForKickOff(world, *taker);
    else if (kind == Penalty)
        LineUpForPenalty(world, *taker);
    else if (IsSetPiece(world))
        LineUpInBox(world, *taker, spot, kind == FreeKick);

    const Vec2 ahead = world.teams[side].Frame(kind == Corner ? pitch::kPenaltySpot : pitch::kFarGoal);
    if (kind == ThrowIn) {
        world.ball.Place(spot, taker->stature + 0.25f);
        taker->Place(spot, {spot.x, 0});
        taker->Show(ThrowAction(false), kFullSetUpSeconds);
    } else {
        world.ball.Place(spot);
        // The negative distance puts him behind the ball as seen from where he will play it, with
        // 1.8 m for a run-up.
        taker->Place(Towards(spot, ahead, kind == KickOff ? -0.7f : -1.8f), spot);
    }
    // His own position as target keeps him waiting until `WindUp`.
    taker->GoTo(taker->position, kWalk, Behaviour::SetPiece);
}

// A kick-off or set piece leaves the players as they were lined up. Otherwise `KeepOpponentsAway`
// comes last, because it corrects the targets and paces the planners have just set.
void Restart::Plan(World& world) const {
    if (kind == KickOff || IsSetPiece(world))
        return;
    PlanSupport(world);
    PlanMarking(world);
    for (Team& team : world.teams)
        PlanKeeper(world, team);
    KeepOpponentsAway(world, *this);
}

void Restart::WindUp(World& world) {
    // Chosen first, since both the animation and the run-up depend on the kick.
    kick = ChooseKick(world, *this);
    taker->Show(kind == ThrowIn ? ThrowAction(true) : KickAction(*taker, CodeOf(*this), kick.target),
                kRunUpSeconds + kActionSeconds / 2);
    // At pace 0 he stays put, while `Dribble` makes `Player::Turn` face him towards the target
    // instead of the ball.
    if (kind == ThrowIn || kind == KeeperBall)
        taker->GoTo(kick.target, 0, Behaviour::Dribble);
    else
        taker->GoTo(Towards(spot, kick.target, 1), kRun, Behaviour::SetPiece);
}

void Restart::Take(World& world) const {
    Strike(world, *taker, kick, kind == ThrowIn ? Contact::Hands : Contact::PlacedBall);
    taker->noTouchFor = 1.5f;
    // Done after the strike, so that offside marks present then do not count from a throw-in,
    // corner or goal kick.
    if (!OffsideApplies(kind))
        ForgetOffside(world);
}

} // namespace kestrova
