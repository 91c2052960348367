/*
 * Tests the 3D maths and the checks of a mesh as plain functions, without an engine fixture.
 * Tables pair inputs with results and include zero, parallel and opposite ones, for which a plain
 * formula would divide by zero or find no axis. Results are compared by distance, or by dot
 * product where two quaternions can mean the same turn.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/DataError.h"
#include "engine/draw3d/Mesh.h"
#include "engine/draw3d/Space.h"

namespace engine::space {
namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, kNear) << actual.x << " " << actual.y << " " << actual.z;
}

bool IsUnit(Quat q) {
    // Also false for a quaternion with a NaN in it, since no NaN compares as less.
    return std::abs(glm::length(q) - 1) < kNear;
}

TEST(Space, TurnsAreLeftHandedInDegrees) {
    // The case with two angles fixes their order: 90 about x first takes up to forward, then 90
    // about y takes forward to right. The other way round, up would end at forward.
    const struct {
        Quat turn;
        Vec3 from, to;
    } cases[] = {
        {AngleAxis(90, kUp), kForward, kRight},
        {AngleAxis(90, kRight), kUp, kForward},
        {AngleAxis(90, kForward), kRight, kUp},
        {FromEuler({0, 90, 0}), kForward, kRight},
        {FromEuler({90, 90, 0}), kUp, kRight},
        {LookRotation(kRight), kForward, kRight},
        {LookRotation(kRight), kUp, kUp},
        {LookRotation(kUp, kUp), kForward, kUp},
        {LookRotation(Vec3(0)), kForward, kForward},
        {FromTo(kRight, kForward), kRight, kForward},
        {FromTo(kRight, -kRight), kRight, -kRight},
        {FromTo(Vec3(0), kUp), kForward, kForward},
        {AngleAxis(30, Vec3(0)), kForward, kForward},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(IsUnit(each.turn));
        ExpectNear(each.turn * each.from, each.to);
    }
}

TEST(Space, QuaternionsSurviveZeroAndParallelOnes) {
    // The scalar part comes first, so this is no turn at all.
    const Quat none(1, 0, 0, 0);
    const Quat half = AngleAxis(180, kUp);
    const Quat zero(0, 0, 0, 0);
    const Quat notANumber(NAN, 0, 0, 0);
    const struct {
        Quat actual, expected;
    } cases[] = {
        {Normalized(zero), none},
        {Normalized(notANumber), none},
        {Normalized(Quat(2, 0, 0, 0)), none},
        {Slerp(zero, zero, 0.5f), none},
        {Slerp(zero, half, 1), half},
        {Slerp(half, half, 0.3f), half},
        {Slerp(half, -half, 0.5f), half},
        {Slerp(none, AngleAxis(120, kUp), 0.5f), AngleAxis(60, kUp)},
        {Slerp(AngleAxis(-170, kUp), AngleAxis(170, kUp), 0.5f), half}, // the short way round
        {Slerp(none, Quat(3, 0, 0, 0), 0.5f), none},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_TRUE(IsUnit(each.actual));
        // q and -q are the same turn.
        EXPECT_NEAR(std::abs(glm::dot(each.actual, each.expected)), 1, kNear);
    }
    // Close rotations, which take a cheaper blend, keep the even pace too.
    for (const float degrees : {0.01f, 0.5f, 3.5f, 4.f, 40.f}) {
        for (const float t : {0.2f, 0.5f, 0.9f}) {
            // A blend that is merely normalised runs unevenly: over 40 degrees at t = 0.2 it would
            // be about 0.0014 off, and the error shrinks with the cube of the angle. At smaller
            // angles kNear would hide that, hence the finer tolerance below. At t = 0.5 such a
            // blend is exact, so the other two values do the testing.
            const Vec3 actual = Slerp(AngleAxis(10, kUp), AngleAxis(10 + degrees, kUp), t) * kForward;
            EXPECT_NEAR(glm::distance(actual, AngleAxis(10 + degrees * t, kUp) * kForward), 0, 2e-6f)
                << degrees << " at " << t;
        }
    }
}

TEST(Space, DirectionsSlerpThroughZeroAndOppositeOnes) {
    // Direction and length blend separately: halfway from length 1 to length 3 is length 2 along
    // the middle direction. A zero vector has no direction, so the result takes the other one's
    // and only its length grows.
    const struct {
        Vec3 from, to;
        float t;
        Vec3 expected;
    } cases[] = {
        {kRight, kForward, 0.5f, glm::normalize(kRight + kForward)},
        {kRight, 3.f * kForward, 0.5f, 2.f * glm::normalize(kRight + kForward)},
        {kRight, 2.f * kRight, 0.5f, 1.5f * kRight},
        {Vec3(0), kUp, 0.25f, 0.25f * kUp},
        {Vec3(0), Vec3(0), 0.5f, Vec3(0)},
        {kRight, kForward, 0, kRight},
        {kRight, kForward, 1, kForward},
    };
    for (const auto& each : cases)
        ExpectNear(Slerp(each.from, each.to, each.t), each.expected);

    // Opposite directions turn about some axis across them.
    const Vec3 across = Slerp(kRight, -kRight, 0.5f);
    // Any axis across them would do, so only the length and the right angle are fixed.
    EXPECT_NEAR(glm::length(across), 1, kNear);
    EXPECT_NEAR(glm::dot(across, kRight), 0, kNear);

    EXPECT_FLOAT_EQ(Angle(kRight, kForward), 90);
    EXPECT_FLOAT_EQ(Angle(kRight, -kRight), 180);
    EXPECT_FLOAT_EQ(Angle(Vec3(0), kRight), 0);
}

TEST(Space, PointsProjectIntoThePictureAndBack) {
    // An eye at (0, 1, -10) looking forward, as a side camera over a pitch stands.
    const glm::mat4 view = ViewOf({0, 1, -10}, Quat(1, 0, 0, 0));
    const glm::mat4 perspective = Perspective(60, 16.f / 9, 0.3f, 1000);
    const glm::mat4 flat = Orthographic(2, 2, 0.3f, 1000);
    // The flat lens sees 4 units to each side of the eye and 2 up and down. So x = 4 gives
    // fraction 1, x = -2 gives (-2 / 4 + 1) / 2 = 0.25, and y = 3, which is 2 above the eye, gives
    // 0.
    const struct {
        const glm::mat4& lens;
        Vec3 world;
        Vec2 fraction;
        bool inFront;
    } cases[] = {
        {perspective, {0, 1, 0}, {0.5f, 0.5f}, true}, {perspective, {0, 1, -20}, {0.5f, 0.5f}, false},
        {flat, {4, 1, 0}, {1, 0.5f}, true},   // right is right
        {flat, {4, 1, 500}, {1, 0.5f}, true}, // whatever the distance
        {flat, {-2, 3, 5}, {0.25f, 0}, true}, // up is towards the top row
        {flat, {0, 1, -10.5f}, {0.5f, 0.5f}, false},
    };
    for (const auto& each : cases) {
        const PicturePoint point = Project(each.lens, view, each.world);
        EXPECT_NEAR(point.fraction.x, each.fraction.x, kNear);
        EXPECT_NEAR(point.fraction.y, each.fraction.y, kNear);
        EXPECT_EQ(point.inFront, each.inFront);
    }

    // Back from the picture to the world through the inverse, at several depths.
    const glm::mat4 toWorld = glm::inverse(perspective * view);
    for (const Vec2 fraction : {Vec2(0.1f, 0.9f), Vec2(0.5f), Vec2(0.95f, 0.05f)}) {
        for (const float depth : {-0.9f, 0.f, 0.9f}) {
            // Turns a fraction into the range -1 to 1 and flips y, because picture rows run
            // downwards: (0.1, 0.9) becomes (-0.8, -0.8). The inverse of a perspective leaves w
            // different from 1, so the point has to be divided by it before it is projected again.
            const glm::vec4 world = toWorld * glm::vec4(fraction.x * 2 - 1, 1 - fraction.y * 2, depth, 1);
            const PicturePoint point = Project(perspective, view, Vec3(world) / world.w);
            EXPECT_NEAR(glm::distance(point.fraction, fraction), 0, 1e-3f);
            EXPECT_TRUE(point.inFront);
        }
    }
}

TEST(Space, AMeshRefusesIndicesOutsideItsVertices) {
    // A mesh needs its indices in whole triples below the vertex count, one skin entry per vertex
    // or none, bones below kMaxBones, and morphs of vertices that exist. Each refused mesh breaks
    // just one of these rules.
    const std::vector<MeshVertex> three(3);
    EXPECT_NO_THROW(Mesh({three, {0, 1, 2}}));
    EXPECT_THROW(Mesh({three, {0, 1, 3}}), DataError);
    EXPECT_THROW(Mesh({three, {0, 1}}), DataError);
    // Skins and morphs that reach outside the mesh or its bones.
    const std::vector<SkinWeights> skin(3);
    std::vector<SkinWeights> pastBones = skin;
    pastBones[1].bones[2] = kMaxBones;
    EXPECT_NO_THROW(Mesh({three, {0, 1, 2}, skin, {{"smile", {{.vertex = 2}}}}}));
    EXPECT_THROW(Mesh({three, {0, 1, 2}, pastBones, {}}), DataError);
    EXPECT_THROW(Mesh({three, {0, 1, 2}, {SkinWeights{}}, {}}), DataError);
    EXPECT_THROW(Mesh({three, {0, 1, 2}, {}, {{"smile", {{.vertex = 3}}}}}), DataError);
}

} // namespace
} // namespace engine::space
