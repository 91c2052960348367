/*
 * Checks how a camera path turns a time into a position and a facing, and how paths are kept by
 * name. The sampling tests change one path step by step, so later checks inherit earlier settings.
 * The last test uses the shared table behind the free functions instead.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/anim3d/CameraPath.h"
#include "engine/draw3d/Space.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(CameraPath, FliesEvenlyThroughItsPointsAndLooksWhereItIsTold) {
    // Ten units to the right, then five forward, in four seconds.
    CameraPath path{"kickOff", {Vec3(0), Vec3(10, 0, 0), Vec3(10, 0, 5)}, {}, 4, Ease::Linear};
    // The way is 15 units long, so it covers 3.75 a second: 7.5 after 2 s, and 12.5 after 10/3 s,
    // which is 2.5 into the second leg. Times before 0 or past 4 hold the ends.
    const struct {
        float time;
        Vec3 position, facing;
    } cases[] = {
        {-1, Vec3(0), space::kRight},         {0, Vec3(0), space::kRight},
        {2, Vec3(7.5f, 0, 0), space::kRight}, {10.f / 3, Vec3(10, 0, 2.5f), space::kForward},
        {4, Vec3(10, 0, 5), space::kForward}, {9, Vec3(10, 0, 5), space::kForward},
    };
    for (const auto& each : cases) {
        const CameraPose pose = path.Sample(each.time);
        ExpectNear(pose.position, each.position);
        ExpectNear(pose.rotation * space::kForward, each.facing);
    }

    path.ease = Ease::InOut;
    ExpectNear(path.Sample(2).position, Vec3(7.5f, 0, 0)); // an even easing passes the middle on time
    // At an even speed x would be 3.75 here; easing in lags behind that.
    EXPECT_LT(path.Sample(1).position.x, 15.f / 4);

    path.loops = true;
    // Six seconds wrap to two on a four-second loop.
    ExpectNear(path.Sample(6).position, Vec3(7.5f, 0, 0));

    path.lookAt = {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 10)};
    ExpectNear(path.Sample(0).rotation * space::kForward, space::kForward);

    EXPECT_EQ(CameraPath{}.Sample(1).position, Vec3(0));
}

TEST(CameraPath, PassesOverLegsOfNoLengthAndTargetsThatDoNotMatchItsPoints) {
    // It waits at its start, then goes right; it never looks nowhere.
    CameraPath path{"goalKick", {Vec3(0), Vec3(0), Vec3(10, 0, 0), Vec3(10, 0, 0)}, {}, 2, Ease::Linear};
    for (const float time : {0.f, 1.f, 2.f}) {
        const CameraPose pose = path.Sample(time);
        // Legs of no length take no time, so the 10 units fill both seconds.
        ExpectNear(pose.position, Vec3(5 * time, 0, 0));
        ExpectNear(pose.rotation * space::kForward, space::kRight);
    }
    path.lookAt = {Vec3(0, 0, 10)}; // fewer targets than points: it looks along its way
    ExpectNear(path.Sample(1).rotation * space::kForward, space::kRight);
    // More targets than points are ignored too.
    path.lookAt.assign(9, Vec3(0, 0, 10));
    ExpectNear(path.Sample(2).rotation * space::kForward, space::kRight);

    // Neither length nor duration gives anything to divide by.
    const CameraPath still{"still", {Vec3(1), Vec3(1)}, {}, 0};
    ExpectNear(still.Sample(1).position, Vec3(1));
    EXPECT_TRUE(std::isfinite(still.Sample(NAN).rotation.w));
}

TEST(CameraPath, IsFoundByNameAndKeepsItsPlaceWhenReplaced) {
    camera_paths::Add({"around", {Vec3(1)}});
    const CameraPath* found = camera_paths::Find("around");
    camera_paths::Add({"around", {Vec3(2)}});
    for (int each = 0; each < 100; ++each) // enough names to make the table grow
        camera_paths::Add({"path" + std::to_string(each), {Vec3(3)}});
    // Asserted, because the next line reads through the old pointer.
    ASSERT_EQ(camera_paths::Find("around"), found);
    EXPECT_EQ(found->points.front(), Vec3(2));
    EXPECT_EQ(camera_paths::Find("intro"), nullptr);
}

} // namespace
} // namespace engine
