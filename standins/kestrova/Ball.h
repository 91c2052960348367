#pragma once

#include "standins/kestrova/Geometry.h"
#include "standins/kestrova/Tuning.h"

namespace kestrova {

/// A ball that flies, bounces and rolls. It is a plain value: copy it and step the copy to see ahead.
struct Ball {
    void Step(float seconds);

    /// Puts it at rest, with no movement to draw on the way there.
    void Place(Vec2 spot, float atHeight = tuning::kBallRadius);
    /// Sends it along the ground so that it passes `target` at the given speed.
    void Roll(Vec2 target, float arrivalSpeed);
    /// Sends it through the air so that it is over `target`, at the given height, after `seconds`.
    void Loft(Vec2 target, float arrivalHeight, float seconds);
    /// Lets the nets and the boards stop a ball that is out of play.
    void Confine();

    Vec2 position;
    Vec2 velocity;
    float height = tuning::kBallRadius;
    float climb = 0;

    /// Where it was one tick ago.
    Vec2 previous;
    float previousHeight = tuning::kBallRadius;
};

/// How long a ball sent with `Ball::Roll` takes.
float RollingSeconds(float distance, float arrivalSpeed);

} // namespace kestrova
