/*
 * Positions the keepers, lets them take loose balls or dive at a carrier's feet, and saves shots.
 * PlanKeeper only sets a destination, while Gather and Smother act at once. ShotStopping works
 * ahead: after each new touch, Read follows a copy of the ball to the goal line and Judge settles
 * the outcome, then Step counts down to Start, which shows the dive, and Finish, which applies the
 * result. Held balls end in Hold, and saves that are not held in Parry.
 */
#include "standins/kestrova/Goalkeeper.h"

#include "standins/kestrova/Animation.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kSlowestShot = 9;
constexpr float kLongestLook = 2;
constexpr float kLongestDive = 0.45f;
/// He also goes for a ball that will miss by this much.
constexpr float kNearMiss = 0.9f;

void Hold(World& world, Player& keeper) {
    CountReception(world, keeper);
    world.GiveBallTo(keeper);
    world.inHands = true;
    world.incident = {Incident::Kind::Catch, &keeper, keeper.position};
}

void Parry(World& world, Player& keeper) {
    const Team& team = world.TeamOf(keeper);
    const Vec2 ball = team.Frame(world.ball.position);
    const float side = Sign(ball.z + team.Frame(world.ball.velocity).z * 0.1f);
    Vec2 direction = Unit({world.dice.Between(0.3f, 1), side});
    if (world.dice.Chance(kParryGoesBehind))
        direction =
            Unit(Vec2{-pitch::kHalfLength, side * (std::abs(ball.z) + world.dice.Between(5, 8))} - ball);
    const float speed = world.dice.Between(10, 14);
    world.Deflect(keeper, team.Frame(direction) * speed, world.dice.Between(2, 5));
}

} // namespace

void PlanKeeper(const World& world, Team& team) {
    Player& keeper = team.Keeper();
    if (&keeper == world.carrier)
        return;
    const Vec2 ball = team.Frame(world.ball.position);
    const float distance = Distance(ball, pitch::kOwnGoal);
    // He sweeps behind a high line, stays near his own for shots, and comes out at a man who is through.
    float out = Mix(2.0f, 14.0f, Ramp(distance, 28, 90));
    const bool threatened = world.attackingSide != team.side && distance < 30;
    // Against a central carrier he adds up to 2 metres, so at 10 metres he is 4 metres out instead
    // of 2.
    if (threatened && world.carrier && std::abs(ball.z) < 12)
        out += 2 * Ramp(distance, 17, 10);
    // Capping at the ball's distance stops him from going past it.
    const Vec2 spot = pitch::Inside(Towards(pitch::kOwnGoal, ball, std::min(out, distance)), 0.6f);
    keeper.GoTo(team.Frame(spot), threatened ? kRun : kJog,
                threatened ? Behaviour::KeeperTense : Behaviour::KeeperCentre);
}

bool MayHandle(const World& world, const Player& player) {
    const Flight& flight = world.flight;
    // The flight's kicker is dereferenced here, so whoever sets a new flight must name one.
    return player.isKeeper && pitch::InOwnBox(world.TeamOf(player).Frame(world.ball.position)) &&
           !(flight.kicker->side == player.side && IsPass(flight.kind));
}

void Gather(World& world, Player& keeper) {
    const Ball& ball = world.ball;
    const bool crowded = ball.height > kChestHeight && world.PressureOn(keeper) > 0.7f;
    // Only a high ball under pressure can be punched. Any other is caught without a roll.
    if (crowded && !world.dice.Chance(kHold(keeper.Skill(Ability::AerialReach, Ability::Handling)))) {
        keeper.Show(KeeperAction(ActionCode::Punch, keeper, ball.position, ball.height));
        world.Deflect(keeper, TurnedRight(world.TeamOf(keeper).Frame({14, 0}), world.dice.Error(0.4f)), 6);
        return;
    }
    const ActionCode code = Length(keeper.velocity) > 3 ? ActionCode::RunningCatch : ActionCode::Catch;
    keeper.Show(KeeperAction(code, keeper, ball.position, ball.height));
    Hold(world, keeper);
}

void Smother(World& world, Player& keeper) {
    keeper.Show(KeeperAction(ActionCode::Smother, keeper, world.ball.position, 0));
    keeper.Lunge(world.ball.position, 0.25f, kActionSeconds);
    // He has gone down by now whether or not he gets the ball. On a failed roll the carrier keeps
    // it.
    if (!world.dice.Chance(kSmother(keeper.Skill(Ability::OneOnOnes))))
        return;
    ++keeper.tally.saves;
    world.flight = {.kicker = &keeper};
    Hold(world, keeper);
}

void ShotStopping::Step(World& world) {
    // The path can only change with a touch, so it is read once for each, and a new touch replaces
    // any dive still pending.
    if (m_touchesSeen != world.touches) {
        m_touchesSeen = world.touches;
        m_dive = Read(world);
    }
    if (!m_dive)
        return;
    m_dive->startsIn -= kTick;
    m_dive->arrivesIn -= kTick;
    if (!m_dive->started && m_dive->startsIn <= 0)
        Start(*m_dive);
    // Half a tick of slack absorbs rounding in the repeated subtraction. A ball already at its
    // nearest point has one tick to go, which the countdown has just used up, so it is dealt with
    // in this same step.
    if (m_dive->arrivesIn < kTick / 2) {
        Finish(world, *m_dive);
        m_dive.reset();
    }
}

std::optional<ShotStopping::Dive> ShotStopping::Read(World& world) {
    Ball ball = world.ball;
    // A ball moving towards positive x is bound for the home goal.
    Team& team = world.teams[ball.velocity.x > 0 ? kHome : kAway];
    Player& keeper = team.Keeper();
    if (world.flight.kind != KickKind::Shot || Length(ball.velocity) < kSlowestShot || keeper.noTouchFor > 0)
        return std::nullopt;

    Dive dive{.keeper = &keeper, .place = ball.position, .height = ball.height, .arrivesIn = kTick};
    for (float seconds = kTick; pitch::Contains(ball.position); seconds += kTick) {
        if (seconds > kLongestLook)
            return std::nullopt;
        // Finds the point of the path nearest to where the keeper stands now, measured along the
        // ground.
        if (Distance(ball.position, keeper.position) <= Distance(dive.place, keeper.position)) {
            dive.place = ball.position;
            dive.height = ball.height;
            dive.arrivesIn = seconds;
        }
        ball.Step(kTick);
    }
    // Negative only when the ball crosses between the posts and under the bar. Half a metre wide
    // still draws a dive, but one that Judge always makes a Miss.
    const float miss =
        std::max(std::abs(ball.position.z) - pitch::kGoalHalfWidth, ball.height - pitch::kGoalHeight);
    if (miss > kNearMiss)
        return std::nullopt;
    dive.onTarget = miss < 0;
    const float reaction = kKeeperReaction(keeper.Skill(Ability::Reflexes));
    // He waits as long as he can, as a dive lasts 0.45 seconds at most. With a reaction of 0.25, a
    // ball arriving in 1 second has him start after 0.55. One arriving in 0.2 has him start only
    // as it arrives.
    dive.startsIn = std::min(dive.arrivesIn, std::max(reaction, dive.arrivesIn - kLongestDive));
    // Settled before the dive starts, because Start picks the animation and the distance from it.
    // Judge reads onTarget, which must be set by now.
    dive.outcome = Judge(world, dive);
    keeper.GoTo(keeper.position, kJog, Behaviour::KeeperTense);
    return dive;
}

ShotStopping::Outcome ShotStopping::Judge(World& world, const Dive& dive) {
    const Player& keeper = *dive.keeper;
    const float time =
        keeper.IsOnHisFeet() ? dive.arrivesIn - kKeeperReaction(keeper.Skill(Ability::Reflexes)) : 0;
    const float reach =
        kKeeperArm(keeper.Skill(Ability::OneOnOnes)) +
        kDiveSpeed(keeper.Skill(Ability::Reflexes, Ability::Agility)) * std::clamp(time, 0.0f, kLongestDive);
    // Height counts from 1 metre up and at 0.7 weight, so a ball 2 metres away and 2 metres high
    // is a gap of about 2.12.
    const float gap = Length({Distance(keeper.position, dive.place), 0.7f * (dive.height - 1)});
    const float stretch = gap / reach + world.dice.Error(kKeeperLuck);
    if (!dive.onTarget || stretch > 1 || dive.height > keeper.stature + 1.1f)
        return Outcome::Miss;
    // The stretch scales his chance to hold: in full up to 0.3, by half at 0.675 and by a fifth at
    // 0.9.
    const bool holds = world.dice.Chance(kHold(keeper.Skill(Ability::Handling)) * Ramp(stretch, 1.05f, 0.3f));
    return holds ? Outcome::Hold : Outcome::Parry;
}

void ShotStopping::Start(Dive& dive) {
    Player& keeper = *dive.keeper;
    const float seconds = std::max(0.2f, dive.arrivesIn);
    // The client puts the ball in the hands of a keeper who shows a catch, so he shows one only when it is.
    const ActionCode code = dive.outcome == Outcome::Hold ? ActionCode::Catch : ActionCode::Punch;
    keeper.Show(KeeperAction(code, keeper, dive.place, dive.height), seconds + 0.35f);
    const float gap = Distance(keeper.position, dive.place);
    // For a ball 2.6 metres away he travels 2 metres for a save, but only 1.1 for a miss.
    const float travel = std::max(0.0f, gap - 0.6f) * (dive.outcome == Outcome::Miss ? 0.55f : 1);
    keeper.Lunge(Towards(keeper.position, dive.place, travel), seconds, kActionSeconds);
    dive.started = true;
}

void ShotStopping::Finish(World& world, const Dive& dive) {
    if (dive.outcome == Outcome::Miss)
        return;
    CountSave(world, *dive.keeper);
    if (dive.outcome == Outcome::Hold)
        Hold(world, *dive.keeper);
    else
        Parry(world, *dive.keeper);
}

} // namespace kestrova
