#pragma once

#include "standins/kestrova/Geometry.h"

/// The markings. Where a function speaks of a team's own or the far goal, it takes a point in that team's
/// frame (`Team::Frame`), in which the team attacks +x and +z is its left.
namespace kestrova::pitch {

inline constexpr float kHalfLength = 52.5f;
inline constexpr float kHalfWidth = 34;
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kNetDepth = 1.8f;
inline constexpr float kBoxEdge = kHalfLength - 16.5f;
inline constexpr float kBoxHalfWidth = 20.16f;
inline constexpr float kFreeKickDistance = 9.15f;
/// The grass between the lines and the boards.
inline constexpr float kRunOff = 3.5f;

inline constexpr Vec2 kFarGoal{kHalfLength, 0};
inline constexpr Vec2 kOwnGoal{-kHalfLength, 0};
inline constexpr Vec2 kPenaltySpot{kHalfLength - 11, 0};

inline bool Contains(Vec2 point) {
    return std::abs(point.x) <= kHalfLength && std::abs(point.z) <= kHalfWidth;
}

/// The nearest point that is at least `margin` inside the lines.
inline Vec2 Inside(Vec2 point, float margin) {
    return {std::clamp(point.x, margin - kHalfLength, kHalfLength - margin),
            std::clamp(point.z, margin - kHalfWidth, kHalfWidth - margin)};
}

inline bool InFarBox(Vec2 point) {
    return point.x >= kBoxEdge && std::abs(point.z) <= kBoxHalfWidth;
}

inline bool InOwnBox(Vec2 point) {
    return InFarBox(point * -1);
}

} // namespace kestrova::pitch
