#pragma once

#include <algorithm>
#include <cmath>

namespace kestrova {

/// A point or direction on the ground, in metres: x along the pitch and z across it.
struct Vec2 {
    float x = 0;
    float z = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, z + other.z}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, z - other.z}; }
    Vec2 operator*(float factor) const { return {x * factor, z * factor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.z * b.z;
}

inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// The direction of `v`, or no direction at all when it has no length.
inline Vec2 Unit(Vec2 v) {
    const float length = Length(v);
    return length > 1e-4f ? v * (1 / length) : Vec2{};
}

inline Vec2 Limited(Vec2 v, float longest) {
    const float length = Length(v);
    return length > longest ? v * (longest / length) : v;
}

/// The right-hand side of someone who looks along `v`. The axes are left-handed, with y up.
inline Vec2 RightOf(Vec2 v) {
    return {v.z, -v.x};
}

inline Vec2 TurnedRight(Vec2 v, float radians) {
    return v * std::cos(radians) + RightOf(v) * std::sin(radians);
}

/// The point that lies `metres` from `from` in the direction of `to`.
inline Vec2 Towards(Vec2 from, Vec2 to, float metres) {
    return from + Unit(to - from) * metres;
}

template <typename T>
T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// 0 at `zero`, 1 at `one`, straight in between and level outside. The two may come in either order.
inline float Ramp(float value, float zero, float one) {
    return std::clamp((value - zero) / (one - zero), 0.0f, 1.0f);
}

inline float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

inline Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return from + along * Ramp(Dot(point - from, along), 0, Dot(along, along) + 1e-6f);
}

} // namespace kestrova
