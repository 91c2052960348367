/*
 * Picks what a player does with the ball. A Deliberation goes through clearances, passes, dribbles
 * and shots, gives each a value, blurs that value by the player's misjudgement and keeps the
 * highest. Choose runs the options that the caller allows, while ChooseCross runs crosses alone.
 * ChooseShot and ChooseClearance only pick a target, and serve both the deliberation and outside
 * callers. Points are weighed in the team's frame and turned back into world coordinates when a
 * Kick or Choice is built.
 */
#include "standins/kestrova/Decisions.h"

#include "standins/kestrova/Appraisal.h"
#include "standins/kestrova/Kicks.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kDribbleMetres = 7;
// Straight ahead, then mirrored pairs at about 35, 75 and 127 degrees. They are close to unit
// length, so each run is about kDribbleMetres long.
constexpr std::array<Vec2, 7> kDribbleDirections{{{1, 0},
                                                  {0.82f, 0.57f},
                                                  {0.82f, -0.57f},
                                                  {0.26f, 0.97f},
                                                  {0.26f, -0.97f},
                                                  {-0.6f, 0.8f},
                                                  {-0.6f, -0.8f}}};

// A leaning of 0 gives 1 and changes nothing; a negative one makes the option less attractive.
float Sway(float leaning) {
    return 1 + kInstructionWeight * leaning;
}

/// How well a point suits the part of the pitch that a player was told to attack through, as a leaning.
float ChannelFit(Channel channel, Vec2 point) {
    // Runs from -1 to 1 across the pitch and fades out between x = 32 and 42, so the channel no
    // longer matters close to goal. At x = 20, z = 10 it is 0.5, which gives Left 0.5, Right -0.5
    // and Centre -0.3.
    const float left = std::clamp(point.z / 20, -1.0f, 1.0f) * Ramp(point.x, 42, 32);
    switch (channel) {
    case Channel::Left: return left;
    case Channel::Right: return -left;
    case Channel::Centre: return -0.6f * std::abs(left);
    case Channel::Wings: return std::abs(left);
    case Channel::Any: break;
    }
    return 0;
}

/// How well a cross suits the player's orders on where from and where to, as a leaning.
float CrossFit(const Orders& orders, Vec2 from, Vec2 to) {
    // Reads -1 up to x = 30, 0 at 37 and 1 from 44.
    const float nearByline = 2 * Ramp(from.x, 30, 44) - 1;
    // Positive when the cross lands on the side it came from, and full at 4 m from the middle.
    const float nearPost = std::clamp(to.z * Sign(from.z) / 4, -1.0f, 1.0f);
    // The orders index these arrays after subtracting one, so their values must start at 1 and
    // follow this order. The zero at the end stands for no preference.
    const std::array fromFit{nearByline, -nearByline, 0.0f};
    const std::array toFit{nearPost, -nearPost, 1 - 2 * std::abs(nearPost), 0.0f};
    return (fromFit[static_cast<size_t>(orders.crossFrom) - 1] +
            toFit[static_cast<size_t>(orders.crossTo) - 1]) /
           2;
}

/// One look up from the ball. Points are in the team's frame, except those inside a `Kick` or `Choice`.
class Deliberation {
public:
    // Leadership in the team supplies a tenth of his judgement. Members are initialised in the
    // order they are declared, so m_team has to stay ahead of m_here, which uses it.
    Deliberation(World& world, Player& player)
        : m_world(world), m_player(player), m_team(world.TeamOf(player)), m_orders(player.orders),
          m_here(m_team.Frame(world.ball.position)),
          m_misjudgement(kMisjudgement(Mix(player.Skill(Ability::Decisions), m_team.leadership, 0.1f))) {}

    const Choice& Best() const { return m_best; }

    void WeighClearance() {
        // Only worth it near his own goal, where losing the ball costs most.
        const float value = -0.15f * kCostOfLosingBall * Worth(m_here * -1);
        // It needs no teammate to be in a good place, so there is a kick to fall back on when no
        // pass qualifies.
        Offer(value, {.kick = ChooseClearance(m_world, m_player, 42)});
    }

    void WeighDribbles() {
        const bool atTheBack = m_orders.Line() == Row::Defence && !m_orders.IsWide();
        // The longer he has carried the ball, the less he likes to go on: from 2 s the liking
        // falls, reaching three quarters at 6 s.
        const float liking = kDribbleAppetite * Sway(m_orders.dribbling) * (atTheBack ? 0.9f : 1) *
                             Mix(1.0f, 0.75f, Ramp(m_world.carriedFor, 2, 6));
        for (const Vec2 direction : kDribbleDirections) {
            const Vec2 to = pitch::Inside(m_here + direction * kDribbleMetres, 1.5f);
            // Near a line the target is pulled back onto the pitch. If less than half the run is
            // left, it is not worth weighing.
            if (Distance(to, m_here) < kDribbleMetres / 2)
                continue;
            const Vec2 target = m_team.Frame(to);
            // Favours going on the way he is already running: at 8 m/s it adds 6.4 percent
            // straight on and takes as much off for turning back.
            const float momentum = 1 + 0.008f * Dot(m_player.velocity, Unit(target - m_player.position));
            Offer(Value(to, DribbleSafety(m_world, m_player, target), liking * momentum),
                  {.dribbleTo = target});
        }
    }

    // Unlike a pass or a dribble, a shot carries no cost for losing the ball.
    void WeighShot() {
        if (Distance(m_here, pitch::kFarGoal) < kLongestShot)
            Offer(kShotAppetite * Opening(m_here) * ShotClearance(m_world, m_player),
                  {.kick = ChooseShot(m_world, m_player)});
    }

    // The error in the offside line is drawn once, so it is the same for every teammate in this
    // look. It is never negative, so he may pass to someone slightly offside but does not rule out
    // someone who is level.
    void WeighPasses(Allowed allowed) {
        // He can be wrong about the line by a step or so.
        const float line = m_world.OffsideLine(m_team) + m_world.dice.Between(0, 10 * m_misjudgement);
        for (Player& mate : m_team.players) {
            if (&mate == &m_player || (allowed.offside && m_team.Frame(mate.position).x > line))
                continue;
            if (allowed.kicks)
                WeighKicksTo(mate);
            else if (Distance(mate.position, m_player.position) < 24 && !mate.isKeeper)
                WeighPass(KickKind::Lob, mate, Lead(KickKind::Lob, mate), 1);
        }
    }

    void WeighCrossTo(Player& mate) {
        const Vec2 to = Lead(KickKind::Cross, mate);
        // The ball has to come down in the far box, within 11 m of the middle and more than 12 m
        // from the crosser.
        if (pitch::InFarBox(to) && std::abs(to.z) < 11 && Distance(to, m_here) > 12)
            WeighPass(KickKind::Cross, mate, to,
                      kCrossAppetite * Sway(2 * m_orders.crossing + CrossFit(m_orders, m_here, to)));
    }

private:
    /// Where a teammate will be when the ball gets to him.
    Vec2 Lead(KickKind kind, const Player& mate) const {
        // The flight time is taken to where the mate is now, and only 70 percent of his run in
        // that time is counted. The result is in the team's frame.
        const float seconds = FlightSeconds(kind, Distance(mate.position, m_world.ball.position));
        return pitch::Inside(m_team.Frame(mate.position + mate.velocity * (0.7f * seconds)), 2);
    }

    void WeighKicksTo(Player& mate) {
        const Vec2 there = m_team.Frame(mate.position);
        const float distance = Distance(there, m_here);
        if (distance > 6 && distance < (mate.isKeeper ? 22 : 38))
            WeighPass(KickKind::Pass, mate, Lead(KickKind::Pass, mate), 1);
        if (mate.isKeeper)
            return;
        // From a wide place far up the pitch, a cross takes the place of the long ball to the mate
        // himself.
        if (m_here.x > 24 && std::abs(m_here.z) > 13)
            WeighCrossTo(mate);
        else if (distance > 24 && distance < 60)
            WeighPass(KickKind::LongBall, mate, Lead(KickKind::LongBall, mate), kLongBallAppetite);

        const Vec2 run = m_team.Frame(mate.velocity);
        if (run.x > 3 && there.x > m_here.x - 5 && distance < 45) {
            // Adding 3 to the forward part bends the run towards goal. A mate 20 m away gets the
            // ball 6 + 5 = 11 m ahead of him.
            const Vec2 space = pitch::Inside(there + Unit(run + Vec2{3, 0}) * (6 + distance / 4), 4);
            WeighPass(KickKind::ThroughBall, mate, space, Sway(m_orders.throughBalls));
            if (distance > 18)
                WeighPass(KickKind::LongBall, mate, space, kLongBallAppetite * Sway(m_orders.throughBalls));
        }
    }

    void WeighPass(KickKind kind, Player& mate, Vec2 to, float liking) {
        const Kick kick{kind, m_team.Frame(to), &mate};
        // Turns the length into a leaning from -1 at 10 m, through 0 at 23 m, to 1 at 36 m, so an
        // order for long passing also makes short ones less attractive.
        const float length = 2 * Ramp(Distance(to, m_here), 10, 36) - 1;
        liking *= Sway(m_orders.longPassing * length);
        if (m_orders.counterAttacks && m_world.attackAge < kCounterSeconds)
            liking *= Sway(Ramp(to.x - m_here.x, 5, 30));
        if (mate.licence == m_team.roles.playmaker || mate.licence == m_team.roles.targetMan)
            liking *= 1 + kKeyPlayerWeight;
        // Rewards a target with room around it: 0.85 with an opponent 2 m away, 1.05 from 9 m.
        liking *= Mix(0.85f, 1.05f, Ramp(m_world.OpponentsOf(mate).DistanceTo(kick.target), 2, 9));
        Offer(Value(to, PassSafety(m_world, m_player, kick), liking), {.kick = kick});
    }

    // The gain if it works less the cost if it fails. The loss is placed halfway, and the factor
    // -1 turns that point into the opponents' frame, where Worth tells what it gives them. The
    // liking scales the gain alone, so eagerness never hides the risk. With a safety of 0.8, a
    // gain of 0.1 and a loss of 0.05, the value is 0.08 - 0.01 = 0.07.
    float Value(Vec2 to, float safety, float liking) const {
        const float gain = Worth(to) * liking * Sway(ChannelFit(m_orders.channel, to));
        return safety * gain - (1 - safety) * kCostOfLosingBall * Worth(Mix(m_here, to, 0.5f) * -1);
    }

    // The error is a proportion, so options with a value near zero are hardly blurred. On a tie
    // the earlier offer stays.
    void Offer(float value, const Choice& choice) {
        value *= 1 + m_world.dice.Error(m_misjudgement);
        if (value > m_bestValue) {
            m_bestValue = value;
            m_best = choice;
        }
    }

    World& m_world;
    Player& m_player;
    Team& m_team;
    const Orders& m_orders;
    Vec2 m_here;
    float m_misjudgement;
    Choice m_best;
    float m_bestValue = -1;
};

} // namespace

Choice Choose(World& world, Player& player, Allowed allowed) {
    Deliberation deliberation(world, player);
    deliberation.WeighClearance();
    deliberation.WeighPasses(allowed);
    if (allowed.dribble)
        deliberation.WeighDribbles();
    if (allowed.shot)
        deliberation.WeighShot();
    return deliberation.Best();
}

Kick ChooseCross(World& world, Player& player) {
    Deliberation deliberation(world, player);
    Team& team = world.TeamOf(player);
    for (Player& mate : team.players)
        if (&mate != &player)
            deliberation.WeighCrossTo(mate);
    // When no teammate qualifies, the cross goes to the penalty spot and has no receiver.
    return deliberation.Best().kick.value_or(Kick{KickKind::Cross, team.Frame(pitch::kPenaltySpot)});
}

Kick ChooseShot(World& world, const Player& player) {
    const Vec2 goal = world.TeamOf(player).Frame(pitch::kFarGoal);
    const Vec2 keeper = world.OpponentsOf(player).Keeper().position;
    // How far the keeper stands to one side of the line from the shooter to the middle of the
    // goal. If he is 0.8 m towards positive z, the shot goes to a z between -3.1 and -1.4. The
    // error can flip the side when he is nearly on the line.
    const float keeperOffset = (keeper - NearestOnSegment(keeper, player.position, goal)).z;
    const float side = -Sign(keeperOffset + world.dice.Error(0.4f));
    return {KickKind::Shot, {goal.x, side * world.dice.Between(1.4f, 3.1f)}};
}

Kick ChooseClearance(World& world, const Player& player, float distance) {
    const Team& team = world.TeamOf(player);
    const Vec2 here = team.Frame(player.position);
    // The sign sends the ball towards the touchline he is nearer to. With a draw of 0.75 the
    // direction is (0.8, 0.6), so 42 m becomes 33.6 up the pitch and 25.2 across.
    const Vec2 direction = Unit({1, Sign(here.z) * world.dice.Between(0.1f, 0.9f)});
    return {KickKind::Clearance, team.Frame(here + direction * distance)};
}

} // namespace kestrova
