/*
 * Builds the rotations, directions and matrices that place things in the 3D world and carry them
 * into a picture. The functions share no state and keep to values: degenerate directions are
 * caught by one zero test before anything is normalised, and rotations made by blending or from a
 * matrix pass through Normalized on the way out. Compose gives an object's matrix, ViewOf inverts
 * one for the eye, and Project applies such a view and then a projection to one point.
 */
#include "engine/draw3d/Space.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::space {
namespace {

constexpr float kTiny = 1e-6f;

/// Above this cosine of half their angle apart (about 3.6 degrees), two rotations are blended by a normalised
/// lerp, which strays from the even pace by far less than a thousandth of a degree there, at a fraction of
/// the cost.
constexpr float kNearlyEqual = 0.9995f;

// The negated comparison makes a NaN count as zero too, so callers' early returns catch it along
// with lengths up to 1e-6.
bool IsZero(Vec3 v) {
    return !(glm::dot(v, v) > kTiny * kTiny);
}

/// Some unit direction at right angles to `v`, which is not zero.
Vec3 Across(Vec3 v) {
    // Crossing with a nearly parallel axis would leave almost nothing to normalise, so up replaces
    // right once `v` is within about 26 degrees of the x axis, either way.
    const Vec3 other = std::abs(v.x) < 0.9f * glm::length(v) ? kRight : kUp;
    return glm::normalize(glm::cross(v, other));
}

} // namespace

Quat Rescaled(Quat rotation) {
    // Component by component, as in Normalized, to keep the quaternion in its registers.
    const float length = std::sqrt(rotation.w * rotation.w + rotation.x * rotation.x +
                                   rotation.y * rotation.y + rotation.z * rotation.z);
    if (!(length > kTiny) || !std::isfinite(length))
        return {1, 0, 0, 0};
    return {rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat FromTo(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to))
        return {1, 0, 0, 0};
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have a cross product near zero and 1 + cosine near 0, which leaves no
    // axis to read below.
    if (cosine < -1 + kTiny)
        return glm::angleAxis(glm::pi<float>(), Across(from));
    const Vec3 axis = glm::cross(from, to);
    // These components are the half-angle quaternion times a common factor, so normalising halves
    // the angle without trigonometry: right to up gives (1, 0, 0, 1), then about 0.707 for w and
    // z, which is 90 degrees about z.
    return Normalized(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward))
        return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (IsZero(x))
        x = glm::cross(Across(z), z);
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    from = Normalized(from);
    to = Normalized(to);
    float cosine = glm::dot(from, to);
    // A quaternion and its negative are the same turn; without the flip the blend would go the
    // long way round.
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    if (cosine > kNearlyEqual)
        return Normalized(from + (to - from) * t);
    const float angle = std::acos(cosine);
    // At least about 0.03 here, since larger cosines returned above, so the divisions below are
    // sound.
    const float sine = std::sqrt(1 - cosine * cosine);
    return Normalized(from * (std::sin((1 - t) * angle) / sine) + to * (std::sin(t * angle) / sine));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to))
        return from + (to - from) * t;
    const float length = glm::mix(glm::length(from), glm::length(to), t);
    const Vec3 a = glm::normalize(from);
    const Vec3 b = glm::normalize(to);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(a, b), -1.f, 1.f);
    if (cosine > 1 - kTiny)
        return glm::normalize(glm::mix(a, b, t)) * length;
    const Vec3 axis = cosine < -1 + kTiny ? Across(a) : glm::normalize(glm::cross(a, b));
    return glm::angleAxis(std::acos(cosine) * t, axis) * a * length;
}

float Angle(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to))
        return 0;
    const float cosine = glm::dot(glm::normalize(from), glm::normalize(to));
    return glm::degrees(std::acos(glm::clamp(cosine, -1.f, 1.f)));
}

glm::mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat4 matrix = glm::mat4_cast(Normalized(rotation));
    // Scaling the columns, not the rows, applies the scale along the object's own axes before the
    // turn.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

glm::mat4 ViewOf(Vec3 position, Quat rotation) {
    return glm::inverse(Compose(position, rotation, Vec3(1)));
}

glm::mat4 Perspective(float fieldOfView, float aspect, float near, float far) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far);
}

glm::mat4 Orthographic(float halfHeight, float aspect, float near, float far) {
    const float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far);
}

PicturePoint Project(const glm::mat4& viewToClip, const glm::mat4& worldToView, Vec3 world) {
    const glm::vec4 eye = worldToView * glm::vec4(world, 1);
    const glm::vec4 clip = viewToClip * eye;
    // Keeps a point in the eye's own plane from dividing by zero.
    const float w = std::abs(clip.w) > kTiny ? clip.w : kTiny;
    const Vec2 device = Vec2(clip) / w;
    // Device y points up and the fraction's down: device (0, 1) becomes (0.5, 0), the middle of
    // the top edge.
    return {{(device.x + 1) / 2, (1 - device.y) / 2}, eye.z, eye.z > 0};
}

} // namespace engine::space
