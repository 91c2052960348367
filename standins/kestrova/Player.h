#pragma once

#include "standins/kestrova/Geometry.h"
#include "standins/kestrova/Statistics.h"
#include "standins/kestrova/Tactics.h"
#include "standins/kestrova/Tuning.h"

namespace kestrova {

/// What a player is seen to do. Animation.h gives the meaning of the two parameters.
struct Action {
    ActionCode code = ActionCode::None;
    float first = 0;
    float second = 0;
};

/// One of the twenty-two. The planners tell him where to go, and `Step` takes him there.
struct Player {
    /// An ability, from 0 to 1.
    float Skill(Ability ability) const { return skills[static_cast<size_t>(ability)]; }
    float Skill(Ability main, Ability second) const { return Mix(Skill(main), Skill(second), 0.3f); }
    float TopSpeed() const { return tuning::kTopSpeed(Skill(Ability::Speed)) * (1 - fatigue); }
    bool IsOnHisFeet() const { return downFor <= 0; }

    void GoTo(Vec2 place, float atPace, Behaviour why);
    /// Puts him somewhere at once. Only for a dead ball.
    void Place(Vec2 spot, Vec2 lookAt);
    void Show(Action shown, float seconds = tuning::kActionSeconds);
    /// Throws him at `place` for `seconds`, after which he needs `recovery` seconds to get up.
    void Lunge(Vec2 place, float seconds, float recovery);
    /// One tick of running and turning. He watches `ball` unless he runs too fast for that.
    void Step(Vec2 ball);

    int index = 0; ///< as the client counts, 0-35
    int side = kHome;
    int licence = 0;
    float stature = 0;
    std::array<float, 30> skills{};
    bool isKeeper = false;
    Orders orders;
    Tally tally;

    Vec2 position;
    Vec2 previous; ///< where he was one tick ago
    Vec2 velocity;
    Vec2 facing{1, 0};
    float fatigue = 0;

    Vec2 target;
    float pace = 0;
    Behaviour behaviour = Behaviour::Wait;
    Vec2 drift;           ///< from his place in the shape to the space he has found
    bool offside = false; ///< when a teammate last played the ball
    Action action;

    // Seconds left of each.
    float actionFor = 0;
    float lungeFor = 0;
    float downFor = 0;
    float noTouchFor = 0;
    float runFor = 0;
    float driftFor = 0;

private:
    void Run();
    void Turn(Vec2 ball);
};

} // namespace kestrova
