/*
 * Runs the time that a player spends on the ball. StepCarrier advances the clock and alternates
 * between LookUp, which decides, and Strike, which carries out a kick once its backswing is over.
 * The pending kick lives in world.swing and the time of the next step in world.nextChoice.
 * CarryBall separately keeps the ball with him. Both need a carrier to be set.
 */
#include "standins/kestrova/Carrier.h"

#include "standins/kestrova/Animation.h"
#include "standins/kestrova/Decisions.h"
#include "standins/kestrova/Kicks.h"

namespace kestrova {
namespace {

using namespace tuning;

constexpr float kSecondsBetweenTouches = 0.55f;
/// How fast the ball is drawn to where the carrier wants it.
constexpr float kGatheringSpeed = 14;

// The kick is stored here and struck after kBackswing, so its target is the one he saw when he
// looked up. A keeper may not dribble, which means his choice always holds a kick.
void LookUp(World& world, Player& carrier) {
    const Choice choice = Choose(world, carrier, {.dribble = !carrier.isKeeper, .shot = true});
    world.swing = choice.kick;
    world.nextChoice = world.carriedFor + (choice.kick ? kBackswing : kSecondsBetweenChoices);
    if (choice.kick) {
        carrier.Show(KickAction(carrier, *choice.kick));
        carrier.GoTo(choice.kick->target, kJog, Behaviour::Dribble);
    } else {
        carrier.GoTo(choice.dribbleTo, kDribblePace(carrier.Skill(Ability::Dribbling)), Behaviour::Dribble);
    }
}

} // namespace

void StepCarrier(World& world) {
    world.carriedFor += kTick;
    if (world.carriedFor < world.nextChoice)
        return;
    // The kick is copied out, so it stays intact even if world.swing changes during the strike.
    if (const std::optional<Kick> kick = world.swing)
        Strike(world, *world.carrier, *kick, Contact::Foot);
    else
        LookUp(world, *world.carrier);
}

void CarryBall(World& world) {
    const Player& carrier = *world.carrier;
    Ball& ball = world.ball;
    // Each touch pushes the ball ahead, and he catches up with it.
    const float stride = std::fmod(world.carriedFor / kSecondsBetweenTouches, 1.0f);
    // The push is zero at both ends of a touch and peaks halfway at 2.4 * 0.25 = 0.6 m, so at full
    // speed the ball is at most 1 m ahead.
    const float push =
        world.inHands ? 0 : 2.4f * stride * (1 - stride) * Ramp(Length(carrier.velocity), 1, 7);
    const Vec2 wanted = pitch::Inside(carrier.position + carrier.facing * (0.4f + push), 0.1f);
    const float wantedHeight = world.inHands ? 1.1f : kBallRadius;

    // The ball is moved here without Ball::Step, so the previous place has to be saved by hand or
    // the drawing would blend from an old one.
    ball.previous = ball.position;
    ball.previousHeight = ball.height;
    // Capping the movement per tick makes a ball that was just won glide to his feet instead of
    // jumping there.
    ball.position += Limited(wanted - ball.position, kGatheringSpeed * kTick);
    ball.height += std::clamp(wantedHeight - ball.height, -4 * kTick, 4 * kTick);
    ball.velocity = carrier.velocity;
    ball.climb = 0;
}

} // namespace kestrova
