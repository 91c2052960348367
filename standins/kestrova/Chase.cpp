/*
 * Decides who goes for a loose ball and where he meets it. PlanChase steps a copy of the ball
 * ahead into a Forecast, and Meet compares that path with how far each player can run. One chaser
 * per side follows from this: the intended receiver while a pass is still due, otherwise the
 * player with the earliest meeting. Afterwards each keeper may come out, judged against the other
 * side's chaser. It needs a flight with a kicker.
 */
#include "standins/kestrova/Chase.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kSampleSeconds = 0.1f;
// Together with the sample length this looks 3.2 s ahead.
constexpr size_t kSamples = 32;

/// Where the ball will be, for as long as it stays in play.
struct Forecast {
    // The ball is taken by value, so stepping it leaves the real one alone. At least one sample is
    // always stored, which Meet depends on when it reads the last one.
    explicit Forecast(Ball ball) {
        do {
            ball.Step(kSampleSeconds);
            places[count] = ball.position;
            heights[count++] = ball.height;
        } while (count < kSamples && pitch::Contains(ball.position));
    }

    std::array<Vec2, kSamples> places;
    std::array<float, kSamples> heights;
    size_t count = 0;
};

struct Meeting {
    Vec2 place;
    float seconds = 0;
};

/// The first point, `notBefore` seconds from now or later, at which the player can play the ball.
Meeting Meet(const Forecast& forecast, const Player& player, float notBefore = 0) {
    constexpr float kGettingGoing = 0.25f;
    // He drifts on at his present velocity for the first quarter second and runs at top speed
    // after that. Time spent on the ground adds to the delay.
    const Vec2 start = player.position + player.velocity * kGettingGoing;
    const float speed = player.TopSpeed();
    const float delay = kGettingGoing + std::max(0.0f, player.downFor);
    float seconds = 0;
    for (size_t i = 0; i < forecast.count; ++i) {
        seconds += kSampleSeconds;
        if (seconds >= notBefore && forecast.heights[i] < player.stature + 0.3f &&
            Distance(start, forecast.places[i]) < 0.7f * kReach + speed * std::max(0.0f, seconds - delay))
            return {forecast.places[i], seconds};
    }
    // When he cannot meet the ball within the forecast, he gets the whole run to its last place on
    // top. The time is pessimistic but still lets players be ranked.
    const Vec2 last = forecast.places[forecast.count - 1];
    return {last, seconds + Distance(start, last) / speed};
}

void Send(Player& player, const Meeting& meeting) {
    player.GoTo(pitch::Inside(meeting.place, 0), kSprint, Behaviour::Chase);
}

bool HasReacted(const World& world, const Player& player) {
    return world.flight.age >= kReaction(player.Skill(Ability::Concentration, Ability::Anticipation));
}

/// The keeper comes for a ball in his box when no attacker will be there before him.
void ConsiderComingOut(World& world, Team& team, const Forecast& forecast, float attackerSeconds) {
    Player& keeper = team.Keeper();
    const Meeting meeting = Meet(forecast, keeper);
    // How much sooner than the attacker he must arrive: 0.3 s with no command, 0.05 s with a skill
    // of 1.
    const float margin = 0.3f - 0.25f * keeper.Skill(Ability::Command);
    if (pitch::InOwnBox(team.Frame(meeting.place)) && pitch::Contains(meeting.place) &&
        meeting.seconds + margin < attackerSeconds && HasReacted(world, keeper))
        Send(keeper, meeting);
}

} // namespace

void PlanChase(World& world) {
    const Flight& flight = world.flight;
    const Forecast forecast(world.ball);
    // Nobody is sent after a hard shot that is still on its way; once it is deflected or slows to
    // 12 m/s, the chase begins.
    const bool shot = flight.kind == KickKind::Shot && !flight.deflected && Length(world.ball.velocity) > 12;
    if (shot)
        return;

    std::array<Player*, 2> chasers{};
    std::array<Meeting, 2> meetings;
    for (Team& team : world.teams) {
        Player*& chaser = chasers[team.side];
        const bool expected =
            flight.receiver && flight.receiver->side == team.side && flight.age < flight.duration + 0.5f;
        // An offside player is ranked as if he came a second later, so a teammate who is onside
        // and nearly as close goes instead.
        chaser = expected ? flight.receiver : &team.Cheapest([&](const Player& player) {
            return Meet(forecast, player).seconds + (player.offside ? 1.0f : 0.0f);
        });
        // The receiver lets the ball come to him.
        meetings[team.side] = Meet(forecast, *chaser, expected ? flight.duration - flight.age - 0.15f : 0);
        // The receiver knows the ball is coming and moves at once; others wait out their reaction
        // time.
        if (expected || HasReacted(world, *chaser))
            Send(*chaser, meetings[team.side]);
    }
    // This needs a loop of its own, since a keeper is compared with the other side's meeting and
    // both must be known. He stays back while his own side's pass has a receiver.
    for (Team& team : world.teams)
        if (flight.kicker->side != team.side || !flight.receiver)
            ConsiderComingOut(world, team, forecast, meetings[1 - team.side].seconds);
}

} // namespace kestrova
