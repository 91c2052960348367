#include <gmock/gmock.h>

#include "engine/anim3d/AnimationController.h"
#include "engine/base/DataError.h"
#include "engine/draw3d/Space.h"

namespace engine {
namespace {

using space::AngleAxis;
using space::kForward;
using space::kUp;

constexpr float kNear = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, kNear) << actual.x << " " << actual.y << " " << actual.z;
}

float Yaw(Quat rotation) {
    const Vec3 facing = rotation * kForward;
    return glm::degrees(std::atan2(facing.x, facing.z));
}

/// A hip, a spine a unit above it and a head a unit above that.
std::shared_ptr<const Skeleton> Body() {
    return std::make_shared<Skeleton>(std::vector<Skeleton::Bone>{
        {"hip", -1, {Vec3(0, 1, 0)}},
        {"spine", 0, {Vec3(0, 1, 0)}},
        {"head", 1, {Vec3(0, 1, 0)}},
    });
}

/// Turns the spine `degrees` about y over the clip, and moves the hip up by `rise`.
Clip Turning(std::string name, float duration, float degrees, bool loops = true, float rise = 0) {
    Clip clip{std::move(name), duration, loops};
    clip.tracks.push_back({"spine", {}, {{0, Quat(1, 0, 0, 0)}, {duration, AngleAxis(degrees, kUp)}}});
    clip.tracks.push_back({"hip", {{0, Vec3(0, 1, 0)}, {duration, Vec3(0, 1 + rise, 0)}}, {}});
    clip.tracks.push_back({"tail", {{0, Vec3(9)}}, {}}); // no such bone
    return clip;
}

TEST(Skeleton, SkinsTheBindPoseToNothingAndMovesWithItsParents) {
    const auto body = Body();
    for (const glm::mat4& matrix : body->BindPose().ToSkinning(*body))
        EXPECT_NEAR(glm::distance(glm::vec4(matrix[3]), glm::vec4(0, 0, 0, 1)), 0, kNear);

    Pose pose = body->BindPose();
    pose.local[1].rotation = AngleAxis(90, space::kForward); // the spine leans over to the left
    const std::vector<glm::mat4> model = pose.ToModel(*body);
    ExpectNear(Vec3(model[2][3]), Vec3(-1, 2, 0));
    const std::vector<glm::mat4> skin = pose.ToSkinning(*body);
    ExpectNear(Vec3(skin[2] * glm::vec4(0, 3, 0, 1)), Vec3(-1, 2, 0)); // a vertex bound at the head

    EXPECT_EQ(body->Find("head"), 2);
    EXPECT_EQ(body->Find("tail"), -1);
    EXPECT_THROW(Skeleton({{"a", 1}, {"b", 0}}), DataError);
    EXPECT_THROW(Skeleton({{"a", -1}, {"a", 0}}), DataError);
}

TEST(Clip, SamplesBetweenKeysAndHoldsBeyondThem) {
    const auto body = Body();
    const Clip once = Turning("once", 2, 90, false, 1);
    const Clip loop = Turning("loop", 2, 90, true, 1);
    Clip opposite{"opposite", 1};
    opposite.tracks.push_back({"spine", {}, {{0, Quat(0, 0, 0, 0)}, {1, Quat(-1, 0, 0, 0)}}});
    const struct {
        const Clip& clip;
        float time, yaw, hipY;
    } cases[] = {
        {once, 0, 0, 1},     {once, 1, 45, 1.5f}, {once, 1.5f, 67.5f, 1.75f}, {once, 2, 90, 2},
        {once, 5, 90, 2},    {once, -1, 0, 1},    {loop, 3, 45, 1.5f},        {loop, -0.5f, 67.5f, 1.75f},
        {opposite, 0.5f, 0, 1},
    };
    for (const auto& each : cases) {
        Pose pose = body->BindPose();
        each.clip.Sample(*body, each.time, pose);
        EXPECT_NEAR(Yaw(pose.local[1].rotation), each.yaw, 1e-3f) << each.clip.name << " at " << each.time;
        EXPECT_NEAR(glm::length(pose.local[1].rotation), 1, kNear);
        EXPECT_NEAR(pose.local[0].position.y, each.hipY, kNear) << each.clip.name << " at " << each.time;
        ExpectNear(pose.local[2].position, Vec3(0, 1, 0));
    }
}

std::vector<std::string> Raised(ClipPlayback& playback, std::initializer_list<float> steps) {
    std::vector<std::string> names;
    for (float step : steps)
        playback.Advance(step, [&](const ClipEvent& event) { names.push_back(event.name); });
    return names;
}

TEST(Clip, RaisesEachEventOnceAsPlaybackPassesIt) {
    using Names = std::vector<std::string>;
    Clip clip{"kick", 1, false, {}, {{0, "start"}, {0.5f, "touch"}, {1, "end"}}};
    Clip loop = clip;
    loop.name = "loop";
    loop.loops = true;
    const struct {
        const Clip& clip;
        std::initializer_list<float> steps;
        Names raised;
    } cases[] = {
        {clip, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"start", "touch", "end"}},
        {clip, {0, 0, 0.5f, 0}, {"start", "touch"}},
        {clip, {7}, {"start", "touch", "end"}},
        {clip, {0.4f, -3, 0.2f}, {"start", "touch"}},
        // In a loop the end is the next lap's start.
        {loop, {0.25f, 0.5f, 0.5f}, {"start", "end", "touch", "start", "end"}},
        {loop, {0.75f, 0.5f}, {"start", "end", "touch", "start", "end"}},
        {loop, {0.6f, 10}, {"start", "end", "touch", "start", "end", "touch"}},
    };
    for (const auto& each : cases) {
        ClipPlayback playback(each.clip);
        EXPECT_EQ(Raised(playback, each.steps), each.raised) << each.clip.name;
    }

    ClipPlayback laps(loop);
    Raised(laps, {2.5f});
    EXPECT_NEAR(laps.Progress(), 2.5f, kNear);
    EXPECT_NEAR(laps.Time(), 0.5f, kNear);
    ClipPlayback ended(clip);
    Raised(ended, {1.5f});
    EXPECT_TRUE(ended.Ended());
    EXPECT_TRUE(Raised(ended, {1}).empty());
}

} // namespace
} // namespace engine
