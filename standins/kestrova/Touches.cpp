/*
 * Settles who touches a loose ball and what comes of it. ResolveTouches takes the strongest Claim,
 * lets a keeper gather with his hands, gives an opponent of a fast ball a chance to block it,
 * settles a duel in the air and checks offside, and then has the player head or trap the ball. The
 * last kick, in world.flight, drives these judgements and must name its kicker. A touch may
 * replace it, so it is read first.
 */
#include "standins/kestrova/Touches.h"

#include "standins/kestrova/Animation.h"
#include "standins/kestrova/Decisions.h"
#include "standins/kestrova/Goalkeeper.h"
#include "standins/kestrova/Kicks.h"

namespace kestrova {
namespace {

using namespace tuning;

/// Below this speed anybody can stop the ball.
constexpr float kEasySpeed = 11;

bool IsFastShot(const World& world) {
    return world.flight.kind == KickKind::Shot && Length(world.ball.velocity) > kEasySpeed;
}

/// How strong a player's claim to the ball is, when it is within his reach at all.
std::optional<float> Claim(World& world, const Player& player) {
    const Ball& ball = world.ball;
    const Vec2 offset = ball.position - player.position;
    // A cheap first test: 9 is 3 metres squared.
    if (Dot(offset, offset) > 9 || player.noTouchFor > 0 || !player.IsOnHisFeet())
        return std::nullopt;

    const Flight& flight = world.flight;
    // The pass is reserved for its receiver until its planned time is up, and then his teammates
    // may take it.
    const bool meantForAnother =
        flight.receiver && flight.receiver != &player && flight.age < flight.duration;
    const bool shot = IsFastShot(world);
    // Teammates leave it alone, and the keeper meets shots with a dive.
    if (player.side == flight.kicker->side ? shot || meantForAnother : shot && player.isKeeper)
        return std::nullopt;

    const bool hands = MayHandle(world, player);
    const float reach = hands ? kKeeperArm(player.Skill(Ability::AerialReach)) : shot ? kBlockReach : kReach;
    // Measured to the path the ball covered since its previous position, so that a fast ball
    // cannot skip past a player between two steps.
    const float gap =
        Distance(player.position, NearestOnSegment(player.position, ball.previous, ball.position));
    // A man of 1.83 metres can handle a ball up to 2.83, but gets no leap when he throws himself
    // at a shot.
    if (gap > reach || ball.height > player.stature + (hands ? 1 : shot ? 0 : kLeap))
        return std::nullopt;
    // Hands are worth a metre of distance, and the small error varies who wins a close race.
    return (hands ? 1.0f : 0.0f) - gap + world.dice.Error(0.2f);
}

Player* FirstToTheBall(World& world) {
    Player* first = nullptr;
    float strongest = 0;
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            // Claims are often negative, so the first one is accepted whatever its value instead
            // of being compared with 0.
            if (const auto claim = Claim(world, player); claim && (!first || *claim > strongest)) {
                first = &player;
                strongest = *claim;
            }
        }
    }
    return first;
}

/// When an opponent jumps with him, the better header of the ball gets it.
Player& WinnerInTheAir(World& world, Player& first) {
    const Vec2 ball = world.ball.position;
    // Cheapest passes over the keeper, so the rival is an outfielder.
    Player& rival =
        world.OpponentsOf(first).Cheapest([&](const Player& p) { return Distance(p.position, ball); });
    if (Distance(rival.position, ball) > 1.8f * kReach || !rival.IsOnHisFeet() || rival.noTouchFor > 0)
        return first;
    const auto power = [](const Player& p) {
        return p.Skill(Ability::Heading, Ability::Strength) + p.stature;
    };
    // With equal power, the one who got there first wins 55 times in 100.
    const bool holdsOn = world.dice.Chance(0.55f + kDuelSkillWeight * (power(first) - power(rival)));
    Player& loser = holdsOn ? rival : first;
    // Claim turns down a player while this runs, which keeps the loser out of the next touches.
    loser.noTouchFor = kActionSeconds;
    loser.Show(HeaderAction(loser, ball));
    return holdsOn ? first : rival;
}

/// A point behind the player's own goal line, well wide of the nearer post.
Vec2 BehindOwnGoal(World& world, const Player& player) {
    const Team& team = world.TeamOf(player);
    const float z = team.Frame(world.ball.position).z;
    // For a ball at z = -2 the point on the line lies between -10 and -16. The negative distance
    // below then carries it 5 metres further from the ball, over the line.
    const Vec2 onLine{-pitch::kHalfLength,
                      Sign(z) * (std::max(5.0f, std::abs(z)) + world.dice.Between(5, 11))};
    return Towards(team.Frame(onLine), world.ball.position, -5);
}

void Block(World& world, Player& player) {
    const Ball& ball = world.ball;
    const Vec2 here = world.TeamOf(player).Frame(player.position);
    const float speed = Length(ball.velocity);
    // Turns of 1 to 5.3 radians leave out about one radian on either side of the ball's old
    // course, so it does not carry on straight through him.
    Vec2 rebound = TurnedRight(ball.velocity, world.dice.Between(1, 5.3f)) * 0.4f;
    if (here.x < -30 && world.dice.Chance(kBlockGoesBehind))
        rebound = Unit(BehindOwnGoal(world, player) - ball.position) * (0.75f * speed);
    player.Show(BlockAction(player, ball.position));
    world.Deflect(player, rebound, world.dice.Between(2, 7));
}

Kick ChooseHeader(World& world, Player& player) {
    const Vec2 here = world.TeamOf(player).Frame(player.position);
    // In the team's frame the far goal is the one he attacks. A shot comes first, then heading
    // behind from close to his own line, then a pass.
    if (Distance(here, pitch::kFarGoal) < kLongestHeader)
        return ChooseShot(world, player);
    if (here.x < -42 && world.dice.Chance(kHeaderGoesBehind))
        return {KickKind::Clearance, BehindOwnGoal(world, player)};
    const Kick kick = *Choose(world, player, {.kicks = false}).kick;
    // A pass needs a receiver and a place outside his own last third, otherwise he clears.
    return here.x > -30 && kick.receiver ? kick : ChooseClearance(world, player, 20);
}

void Head(World& world, Player& player) {
    const Kick kick = ChooseHeader(world, player);
    player.Show(HeaderAction(player, kick.target));
    Strike(world, player, kick, Contact::Head);
}

void Trap(World& world, Player& player) {
    const Ball& ball = world.ball;
    player.Show(TrapAction(player, ball));
    // Slow balls are taken without a roll of the dice.
    if (Length(ball.velocity) < kEasySpeed ||
        world.dice.Chance(kCleanTrap(player.Skill(Ability::Trapping)))) {
        TakeInStride(world, player);
        return;
    }
    // A heavy touch.
    world.flight = {.kicker = &player};
    ForgetOffside(world);
    // Comes off at 7 however hard it arrived, which is below kEasySpeed, so opponents can contest
    // it normally.
    world.Deflect(player, TurnedRight(Unit(ball.velocity), world.dice.Error(0.7f)) * 7, 1.5f);
}

/// Whether the ball is too quick for an opponent to do more than get in its way. If so, he has had his go.
bool IsTooHot(World& world, Player& player) {
    const Flight& flight = world.flight;
    if (player.side == flight.kicker->side || Length(world.ball.velocity) < kEasySpeed)
        return false;
    const bool surprised = flight.age < kReaction(player.Skill(Ability::Concentration));
    const float skill = kCutOutFastBall(player.Skill(Ability::Anticipation));
    // Caught before he has reacted, he has 70 percent of his usual chance. Otherwise time helps: a
    // chance of 0.5 rises to 0.75 at an age of 0.85 and to certainty at 1.2.
    const bool getsThere =
        world.dice.Chance(surprised ? skill * 0.7f : Mix(skill, 1.0f, Ramp(flight.age, 0.5f, 1.2f)));
    // He may play the ball properly if he saw it coming and it is no fast shot. In the other cases
    // he blocks it or misses it, and either way sits out for a moment.
    if (getsThere && !surprised && !IsFastShot(world))
        return false;
    player.noTouchFor = kActionSeconds;
    if (getsThere)
        Block(world, player);
    return true;
}

bool HasToHead(const World& world, const Player& player) {
    const Vec2 here = world.TeamOf(player).Frame(player.position);
    return world.PressureOn(player) > 0.5f || world.ball.height > player.stature + 0.2f ||
           Distance(here, pitch::kFarGoal) < kLongestHeader;
}

} // namespace

void ResolveTouches(World& world) {
    Player* first = FirstToTheBall(world);
    if (!first)
        return;
    // Comes before the test for fast balls, which would otherwise make a keeper block what he can
    // hold.
    if (MayHandle(world, *first)) {
        Gather(world, *first);
        return;
    }
    if (IsTooHot(world, *first))
        return;

    const bool high = world.ball.height > kChestHeight;
    Player& player = high ? WinnerInTheAir(world, *first) : *first;
    // Tested on the winner of the duel, who may not be the first to the ball, and before the
    // reception is counted, so an offside touch completes no pass.
    if (player.offside) {
        world.incident = {Incident::Kind::Offside, &player, player.position};
        return;
    }
    // Must precede the header or trap, since a heavy touch overwrites the flight that this reads.
    CountReception(world, player);
    if (high && HasToHead(world, player))
        Head(world, player);
    else
        Trap(world, player);
}

void TakeInStride(World& world, Player& player) {
    world.GiveBallTo(player);
    // Frame works in both directions, and here it turns the goal from the team's frame into a
    // pitch point.
    const Vec2 goal = world.TeamOf(player).Frame(pitch::kFarGoal);
    // Aims 3 metres goalwards of where his present speed takes him in 0.6 seconds, so he need not
    // check his stride.
    const Vec2 onwards = Towards(player.position + player.velocity * 0.6f, goal, 3);
    player.GoTo(pitch::Inside(onwards, 1), player.isKeeper ? kWalk : kRun, Behaviour::Dribble);
}

} // namespace kestrova
