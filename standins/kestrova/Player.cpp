/*
 * Moves a player one tick at a time from the orders left on him. `GoTo` only stores a target and a
 * pace; `Step` turns them into velocity through `Run`, moves him, turns him and runs down his
 * timers. `Lunge` sets the velocity itself, and `Run` is skipped until the lunge is over.
 */
#include "standins/kestrova/Player.h"

#include "standins/kestrova/Pitch.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kFastestLunge = 8.5f;
/// The speed he keeps for each metre still to go, so that he arrives without overshooting.
constexpr float kArrivalRate = 3;
constexpr float kFastestSideStep = 4.2f;

} // namespace

void Player::GoTo(Vec2 place, float atPace, Behaviour why) {
    target = place;
    pace = atPace;
    behaviour = why;
}

void Player::Place(Vec2 spot, Vec2 lookAt) {
    position = previous = target = spot;
    velocity = {};
    if (Distance(spot, lookAt) > 0.01f)
        facing = Unit(lookAt - spot);
    action = {};
    lungeFor = downFor = runFor = 0;
}

void Player::Show(Action shown, float seconds) {
    action = shown;
    actionFor = seconds;
}

void Player::Lunge(Vec2 place, float seconds, float recovery) {
    // Asking for 3 m in 0.3 s means 10 m/s, so the cap leaves him short, after about 2.55 m.
    velocity = Limited((place - position) * (1 / seconds), kFastestLunge);
    lungeFor = seconds;
    downFor = seconds + recovery;
}

void Player::Step(Vec2 ball) {
    if (lungeFor <= 0)
        Run();
    previous = position;
    position = pitch::Inside(position + velocity * kTick, -pitch::kRunOff);
    if (IsOnHisFeet())
        Turn(ball);

    for (float* timer : {&actionFor, &lungeFor, &downFor, &noTouchFor, &runFor, &driftFor})
        *timer -= kTick;
    if (actionFor <= 0)
        action = {};
}

void Player::Run() {
    const float topSpeed = TopSpeed();
    // With 2 m to go he wants 6 m/s, with 0.5 m only 1.5. While he is down he wants none and
    // slides to a halt.
    const Vec2 wanted = IsOnHisFeet() ? Limited((target - position) * kArrivalRate, topSpeed * pace) : Vec2{};
    const float braking = Dot(wanted - velocity, velocity) < 0 ? 1.5f : 1;
    velocity += Limited(wanted - velocity, kAcceleration(Skill(Ability::Acceleration)) * braking * kTick);

    const float effort = Dot(velocity, velocity) / (topSpeed * topSpeed);
    fatigue = std::min(kMostFatigue, fatigue + effort * kSprintFatigue(Skill(Ability::Stamina)) * kTick);
}

void Player::Turn(Vec2 ball) {
    const bool looksAhead =
        behaviour == Behaviour::Dribble || behaviour == Behaviour::Celebrate || behaviour == Behaviour::Leave;
    Vec2 wanted = ball - position;
    if (looksAhead)
        wanted = target - position;
    else if (Length(velocity) > kFastestSideStep * (isKeeper ? 1.4f : 1))
        wanted = velocity;
    if (Length(wanted) < 0.2f)
        return;

    wanted = Unit(wanted);
    const float sideways = Dot(wanted, RightOf(facing));
    const float most = kTurnRate(Skill(Ability::Agility)) * kTick;
    // `sideways` is the sine of the angle, which shrinks again beyond 90 degrees, so a man facing
    // away turns at the full rate. Otherwise the clamp stops him from swinging past.
    const float turn = Dot(wanted, facing) < 0 ? Sign(sideways) * most : std::clamp(sideways, -most, most);
    facing = Unit(facing + RightOf(facing) * turn);
}

} // namespace kestrova
