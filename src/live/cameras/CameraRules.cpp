/*
 * Moves a match camera one step at a time after the ball. The follow rules work in world space:
 * each takes a target from the ball or a dummy object, holds it within the camera's limits and
 * covers a fraction of the way, so that repeated calls ease in on it. FollowDynamic also sets the
 * camera's turn afresh in each call, while the two static rules leave it alone. The limits must
 * not be negative, since std::clamp needs its lower bound no higher than its upper.
 */
#include "live/cameras/CameraRules.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "live/cameras/KZPLiveCameraManager.h"

namespace prxm2 {
namespace {

constexpr Color kDebugRay{0, 0, 1, 1};
constexpr Color kDebugToDummy{0, 1, 0, 1};
constexpr Color kDebugToBall{1, 0, 0, 1};

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The camera is moved a fraction `t` of the way towards `target`.
void MoveTowards(Object& camera, Vec3 target, float t) {
    const Vec3 from = WorldPosition(camera);
    SetWorldPosition(camera, from + (target - from) * t);
}

/// The turn of an object in the world, and the one its parent gives.
Quat WorldRotation(const Object& object) {
    return object.Parent() ? glm::quat_cast(ToWorld(*object.Parent())) * object.transform.rotation
                           : object.transform.rotation;
}

void SetWorldRotation(Object& object, Quat world) {
    // A world turn is the parent's times the local one, so the parent's inverse on the left leaves
    // the local part.
    const Quat parent = object.Parent() ? glm::quat_cast(ToWorld(*object.Parent())) : Quat(1, 0, 0, 0);
    object.transform.rotation = space::Normalized(glm::inverse(space::Normalized(parent)) * world);
}

} // namespace

Vec3 WorldPosition(const Object& object) {
    return Vec3(ToWorld(object)[3]);
}

Vec3 WorldForward(const Object& object) {
    return space::Normalized(WorldRotation(object)) * space::kForward;
}

void SetWorldPosition(Object& object, Vec3 world) {
    object.transform.position =
        object.Parent() ? Vec3(glm::inverse(ToWorld(*object.Parent())) * glm::vec4(world, 1)) : world;
}

void FollowDynamic(KZPLiveCamera& camera, Vec3 ball, Object& dummy, bool placeDummy, float frameTime) {
    Object& eye = camera.GetObject();
    const float zf = ball.z / 100 * 3;
    const float z10 = zf * 10;
    if (placeDummy)
        dummy.transform.position = {ball.x / 100 * 2 * 10, ball.y + 12, z10 + 24};
    const Vec3 d = WorldPosition(dummy);
    // The step grows with the ball's z, and the floor of 1 keeps the camera moving when z is zero
    // or negative.
    const float t = Clamp01(std::max(z10, 1.f) * frameTime * camera.smooth);

    const float bound = camera.m_limitBound;
    const float height = camera.m_limitHeight;
    const float forward = camera.m_limitForward;
    // At ball.z 50, zf is 1.5: a height limit of 10 caps the 15 and lowers the target by 10. A
    // negative zf raises it instead, by at most half the limit.
    const Vec3 target{std::clamp(d.x, -bound, bound),
                      d.y - (ball.y + std::clamp(zf * height, -0.5f * height, height)),
                      std::clamp(d.z, 0.f, 2 * bound) - std::clamp(zf * forward, -0.5f * forward, forward)};
    MoveTowards(eye, target, t);

    // The forward is eased towards the dummy's, as the camera's owner expects, though the turn below
    // starts afresh from a fixed one.
    const Vec3 eased = glm::mix(WorldForward(eye), WorldForward(dummy), t);
    SetWorldRotation(eye, space::LookRotation(eased));

    // Side on to the pitch, then round towards the ball within 40 degrees of square, and down at it.
    SetWorldRotation(eye, space::Normalized(Quat(1, 0, 1, 0)));
    const Vec3 fwd = WorldForward(eye);
    const Vec3 towardsBall = ball - WorldPosition(eye);
    const float distance = glm::length(towardsBall);
    const Vec3 dir = distance < 0.00001f ? Vec3(0) : towardsBall / distance;
    const bool zero = glm::length(fwd) == 0 || glm::length(dir) == 0;
    // The angle has no sign and 90 is square on, so 50 to 130 leaves 40 either way. A ball at the
    // camera's own position gives no direction and takes 50.
    const float yaw = zero ? 50 : std::clamp(space::Angle(fwd, dir), 50.f, 130.f);
    // At ball.z 50 the tilt is 35 - 15 = 20. The ball's height comes off after the clamp, so a
    // high ball can bring it below 10.
    const float pitch = std::clamp(35 - z10, 10.f, 33.f) - ball.y;
    // Factors on the right turn about the object's own axes, so yaw has to precede pitch or the
    // picture would roll.
    eye.transform.rotation = space::Normalized(eye.transform.rotation * space::AngleAxis(yaw, space::kUp) *
                                               space::AngleAxis(pitch, space::kRight));

    // What it aims by, for the developer: towards the ball, to the dummy, and to the ball itself.
    if (KZPDataManager::inst().Build_IsDevelopMode) {
        const Vec3 c = WorldPosition(eye);
        DebugLines::Ray(c, dir * 20.f, kDebugRay);
        DebugLines::Line(c, d, kDebugToDummy);
        DebugLines::Line(c, ball, kDebugToBall);
    }
}

void FollowStatic(KZPLiveCamera& camera, Vec3 ball, Object& dummy, float frameTime) {
    dummy.transform.position.x = ball.x / 100 * 2 * 10;
    Object& eye = camera.GetObject();
    const Vec3 c = WorldPosition(eye);
    const float bound = camera.m_limitBound;
    // Passing back the present y and z leaves x as the one coordinate that moves.
    MoveTowards(eye, {std::clamp(WorldPosition(dummy).x, -bound, bound), c.y, c.z},
                Clamp01(frameTime * camera.smooth));
}

void FollowNewStatic(KZPLiveCamera& camera, Object& dummy, float frameTime) {
    Object& eye = camera.GetObject();
    const Vec3 c = WorldPosition(eye);
    const Vec3 d = WorldPosition(dummy);
    const float bound = camera.m_limitBound;
    const float upDown = camera.m_limitBoundUpDown;
    // The 20 is in the value and both bounds: with upDown 5, a dummy at z 8 is held to 5 and gives
    // 25.
    MoveTowards(eye, {std::clamp(d.x, -bound, bound), c.y, std::clamp(d.z + 20, 20 - upDown, upDown + 20)},
                Clamp01(frameTime * camera.smooth));
}

float TallScreenWidening(Size screen) {
    if (screen.x <= 0)
        return 0;
    // A 1024 by 768 screen gives (0.75 - 0.56) * 50 = 9.5.
    return std::max(0.f, static_cast<float>(screen.y) / static_cast<float>(screen.x) - 0.56f) * 50;
}

} // namespace prxm2
