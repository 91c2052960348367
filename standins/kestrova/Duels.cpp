/*
 * Decides, once a tick while somebody has the ball, whether an opponent within reach goes in and
 * how it ends. ResolveDuels picks the challenger, Tackle rolls for a foul and then for a clean
 * win, and WinBall hands over or spills the ball. The results are left in the world as a new
 * flight, an incident or players on the ground. It needs a carrier, since ResolveDuels
 * dereferences him unchecked.
 */
#include "standins/kestrova/Duels.h"

#include "standins/kestrova/Animation.h"
#include "standins/kestrova/Goalkeeper.h"
#include "standins/kestrova/Kicks.h"
#include "standins/kestrova/Touches.h"

namespace kestrova {
namespace {

using namespace tuning;

/// 0 for a challenge from the front and 1 for one from behind.
float FromBehind(const Player& tackler, const Player& carrier) {
    // A tackler exactly side-on gives a dot product of 0, and so about 0.27.
    return Ramp(Dot(carrier.facing, Unit(tackler.position - carrier.position)), 0.3f, -0.8f);
}

/// By how much the tackler is the better of the two, from -1 to 1.
float Edge(const Player& tackler, const Player& carrier) {
    return tackler.Skill(Ability::Tackling, Ability::Strength) -
           carrier.Skill(Ability::Dribbling, Ability::Balance);
}

float FoulChance(const World& world, const Player& tackler, const Player& carrier) {
    float chance = kFoul * (0.7f + 0.8f * FromBehind(tackler, carrier)) * (1 - Edge(tackler, carrier) / 2) *
                   (1 + 0.35f * tackler.orders.tackling);
    if (pitch::InOwnBox(world.TeamOf(tackler).Frame(carrier.position)))
        chance *= kFoulCareInBox;
    // A player already carded fouls half as often.
    return tackler.tally.cards > 0 ? chance / 2 : chance;
}

void WinBall(World& world, Player& tackler, Player& carrier) {
    ++tackler.tally.tacklesWon;
    carrier.downFor = kActionSeconds;
    world.provider = nullptr;
    ForgetOffside(world);
    if (world.dice.Chance(0.6f)) {
        TakeInStride(world, tackler);
        return;
    }
    // One won ball in 2.5 or so runs loose, up to 2.4 radians off the line from tackler to ball.
    const Vec2 away = TurnedRight(Unit(world.ball.position - tackler.position), world.dice.Error(0.8f));
    world.flight = {.kicker = &tackler};
    world.Deflect(tackler, away * world.dice.Between(7, 13), 1);
}

void Tackle(World& world, Player& tackler, Player& carrier) {
    ++tackler.tally.tackles;
    tackler.Show(TackleAction(tackler, world.ball.position));
    const float behind = FromBehind(tackler, carrier);
    // The foul is rolled first, so a challenge that fouls can never also win the ball.
    if (world.dice.Chance(FoulChance(world, tackler, carrier))) {
        world.incident = {behind > 0.7f ? Incident::Kind::Barge : Incident::Kind::Trip, &tackler,
                          carrier.position};
        carrier.downFor = kBeatenSeconds;
    } else if (world.dice.Chance(kTackleWon + kDuelSkillWeight * Edge(tackler, carrier) - 0.15f * behind)) {
        WinBall(world, tackler, carrier);
    } else {
        tackler.Lunge(world.ball.position, 0.25f, kBeatenSeconds);
    }
}

} // namespace

void ResolveDuels(World& world) {
    Player& carrier = *world.carrier;
    if (world.swing || world.carriedFor < 0.15f)
        return;
    for (Player& opponent : world.OpponentsOf(carrier).players) {
        if (!opponent.IsOnHisFeet() || Distance(opponent.position, world.ball.position) > kTackleReach)
            continue;
        if (opponent.isKeeper && pitch::InOwnBox(world.TeamOf(opponent).Frame(world.ball.position))) {
            Smother(world, opponent);
            return;
        }
        const float rate =
            kTacklesPerSecond(opponent.Skill(Ability::Aggression)) * (1 + 0.4f * opponent.orders.tackling);
        // Scaling by the tick keeps the rate per second the same whatever the tick length. The
        // first challenge ends the loop, so there is at most one a tick.
        if (world.dice.Chance(rate * kTick)) {
            Tackle(world, opponent, carrier);
            return;
        }
    }
}

} // namespace kestrova
