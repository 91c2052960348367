/*
 * Moves the ball through flight, bounces and rolling, and works out the velocity that brings it to
 * a target. Roll and Loft invert the same equations of motion that Step applies, so a change to
 * drag or gravity in Step has to be matched in them and in RollingSeconds. Confine corrects the
 * result of a step and relies on the previous position that Step has just saved.
 */
#include "standins/kestrova/Ball.h"

#include "standins/kestrova/Pitch.h"

namespace kestrova {
namespace {

using namespace tuning;

/// A ball that lands more softly than this rolls on.
constexpr float kSoftestBounce = 2;

// Under constant drag the squared speed falls by 2 * drag * distance, so adding that back to the
// arrival speed gives the speed at the start.
float LaunchSpeed(float distance, float arrivalSpeed) {
    return std::sqrt(arrivalSpeed * arrivalSpeed + 2 * kRollingDrag * distance);
}

bool IsBehindLine(Vec2 point) {
    return std::abs(point.x) > pitch::kHalfLength;
}

/// Inside the goal, or straight in front of it.
bool IsInGoalMouth(Vec2 point, float height) {
    // There is no lower limit on x, so the strip between the posts runs the whole length of the
    // pitch and covers both goals.
    return std::abs(point.x) <= pitch::kHalfLength + pitch::kNetDepth &&
           std::abs(point.z) < pitch::kGoalHalfWidth && height < pitch::kGoalHeight;
}

} // namespace

void Ball::Step(float seconds) {
    previous = position;
    previousHeight = height;
    position += velocity * seconds;
    // A ball on the ground with an upward climb skips this branch; otherwise Loft could never lift
    // it off the grass.
    if (height <= kBallRadius && climb <= 0) {
        // The drag is capped at the velocity itself, so the ball comes to rest instead of rolling
        // backwards.
        velocity = velocity - Limited(velocity, kRollingDrag * seconds);
        return;
    }
    // The height uses the climb from before this step, less half the gravity term. That is exact
    // for a steady fall, whatever the length of the step.
    height += (climb - kGravity * seconds / 2) * seconds;
    climb -= kGravity * seconds;
    if (height > kBallRadius)
        return;
    height = kBallRadius;
    const bool bounces = climb < -kSoftestBounce;
    // A harder landing costs more forward speed: nothing at 2 m/s, the full loss from 8 m/s.
    velocity = velocity * (bounces ? Mix(1.0f, kBounceSpeedKept, Ramp(-climb, kSoftestBounce, 8)) : 1);
    climb = bounces ? -climb * kBounceHeightKept : 0;
}

void Ball::Place(Vec2 spot, float atHeight) {
    *this = {.position = spot, .height = atHeight, .previous = spot, .previousHeight = atHeight};
}

void Ball::Roll(Vec2 target, float arrivalSpeed) {
    velocity = Unit(target - position) * LaunchSpeed(Distance(position, target), arrivalSpeed);
    climb = 0;
}

void Ball::Loft(Vec2 target, float arrivalHeight, float seconds) {
    // Step has no drag in the air, so an even speed arrives on time. The duration must be above
    // zero.
    velocity = (target - position) * (1 / seconds);
    climb = (arrivalHeight - height) / seconds + kGravity * seconds / 2;
}

void Ball::Confine() {
    Vec2 allowed = pitch::Inside(position, -pitch::kRunOff);
    // Where the ball was a tick ago tells a goal from a ball that went over or wide: only one that
    // came through the mouth is held by the net.
    if (IsBehindLine(position) && IsInGoalMouth(previous, previousHeight)) {
        constexpr float kSideNet = pitch::kGoalHalfWidth - kBallRadius;
        allowed = {pitch::Inside(position, -pitch::kNetDepth).x, std::clamp(position.z, -kSideNet, kSideNet)};
        height = std::min(height, pitch::kGoalHeight - kBallRadius);
    } else if (IsBehindLine(position) && IsInGoalMouth(position, height)) {
        // It has met the netting from outside, and slides off the back.
        allowed = {previous.x + Sign(previous.x) * 0.05f, previous.z};
        height = previousHeight;
    }
    if (allowed.x != position.x) {
        velocity = velocity * -0.05f;
        climb = std::min(climb, 0.0f);
    } else if (allowed.z != position.z) {
        velocity = {velocity.x * 0.5f, velocity.z * -0.05f};
    }
    position = allowed;
}

float RollingSeconds(float distance, float arrivalSpeed) {
    return (LaunchSpeed(distance, arrivalSpeed) - arrivalSpeed) / kRollingDrag;
}

} // namespace kestrova
