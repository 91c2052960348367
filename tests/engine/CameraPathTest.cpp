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
    EXPECT_LT(path.Sample(1).position.x, 15.f / 4);

    path.loops = true;
    ExpectNear(path.Sample(6).position, Vec3(7.5f, 0, 0));

    path.lookAt = {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 10)};
    ExpectNear(path.Sample(0).rotation * space::kForward, space::kForward);

    EXPECT_EQ(CameraPath{}.Sample(1).position, Vec3(0));
}

TEST(CameraPath, IsFoundByName) {
    camera_paths::Add({"around", {Vec3(1)}});
    camera_paths::Add({"around", {Vec3(2)}});
    ASSERT_NE(camera_paths::Find("around"), nullptr);
    EXPECT_EQ(camera_paths::Find("around")->points.front(), Vec3(2));
    EXPECT_EQ(camera_paths::Find("intro"), nullptr);
}

} // namespace
} // namespace engine
