#pragma once

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/base/Geometry.h"

/// The 3D world is left-handed: x to the right, y up and z forward, into the picture. Angles are degrees, and
/// a positive turn about an axis is clockwise when seen from the axis's tip, so turning 90 about y takes
/// forward to the right. Front faces wind clockwise as their viewer sees them.
namespace engine::space {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

/// Normalized for a rotation that is not unit already: no turn for one all zero or not a number.
Quat Rescaled(Quat rotation);

/// Of unit length. An all-zero quaternion, or one that is not a number, gives no turn.
inline Quat Normalized(Quat rotation) {
    // Most rotations arrive unit already, and this is called for every bone several times a frame, so that
    // test is made here, without a call. Summing the components one by one keeps the quaternion in its
    // registers. A NaN fails the test, and is refused by Rescaled.
    const float square =
        rotation.w * rotation.w + rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z;
    if (std::abs(square - 1) < 1e-6f) // what rounding leaves of a unit quaternion
        return rotation;
    return Rescaled(rotation);
}

/// The turns about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);

/// The turn of `degrees` about `axis`; no turn when the axis is all zero.
Quat AngleAxis(float degrees, Vec3 axis);

/// The shortest turn from one direction to another. No turn when either is all zero; half a turn about some
/// axis across them when they are opposite.
Quat FromTo(Vec3 from, Vec3 to);

/// The turn that points forward along `forward` with its top towards `up`. No turn when `forward` is all
/// zero; when `up` is zero or parallel to it, another up is chosen.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// From `from` at t = 0 to `to` at t = 1, the short way round at an even pace. Both are normalised first, so
/// zero or parallel quaternions give a sound turn.
Quat Slerp(Quat from, Quat to, float t);

/// The same for directions: the angle moves evenly, and the length linearly. A zero vector moves in a
/// straight line; opposite ones turn about an axis across them.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// The angle between two directions, 0 to 180; 0 when either is all zero.
float Angle(Vec3 from, Vec3 to);

/// From an object's space to its parent's: scaled, then turned, then moved.
glm::mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// From the world to an eye at `position` turned by `rotation`, which looks along its own forward.
glm::mat4 ViewOf(Vec3 position, Quat rotation);

/// From the eye's space to the device's clip space, with z from `near` to `far` in front of the eye.
/// `fieldOfView` is vertical, and `halfHeight` half the world height that an orthographic picture shows.
glm::mat4 Perspective(float fieldOfView, float aspect, float near, float far);
glm::mat4 Orthographic(float halfHeight, float aspect, float near, float far);

/// Where a world point falls in a picture.
struct PicturePoint {
    Vec2 fraction{0};     ///< 0 to 1 across the picture from its top left corner, and beyond it outside
    float distance = 0;   ///< along the eye's forward; negative behind it
    bool inFront = false; ///< distance > 0. Behind the eye, `fraction` is the mirrored point
};

PicturePoint Project(const glm::mat4& viewToClip, const glm::mat4& worldToView, Vec3 world);

} // namespace engine::space
