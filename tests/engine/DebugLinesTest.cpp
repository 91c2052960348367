#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "tests/support/Shapes3D.h"
#include "tests/support/World3DTest.h"

namespace engine {

/// Gives one line each fixed step, lying higher with every step, and one each frame.
class StepLiner : public Component {
public:
    void OnFixedStep() override {
        ++steps;
        DebugLines::Line(Vec3(0, static_cast<float>(steps), 0), Vec3(1, static_cast<float>(steps), 0),
                         kWhite);
    }
    void OnFrame() override { DebugLines::Line(Vec3(0), Vec3(0, 0, 1), kWhite); }

    int steps = 0;
};

ENGINE_COMPONENT(StepLiner, Component) {}

namespace {

/// The world, with a red box at its origin.
class DrawingLines : public World3DTest {
protected:
    DrawingLines() { AddMesh(MakeBox(Vec3(1)), Vec3(0), kRed); }

    int DrawCalls() {
        return Camera3D::RenderAllShown(*GetWindow().GetRenderer(), Camera3D::Targets::Surfaces).drawCalls;
    }
};

TEST_F(DrawingLines, LinesLieOverTheWorldInOneDrawCall) {
    EXPECT_EQ(DrawCalls(), 1);
    // Across the front of the box and on behind it: neither the box nor the distance hides them.
    DebugLines::Line({-2, 0.05f, -1}, {2, 0.05f, -1}, kBlue);
    DebugLines::Line({-2, -1, 3}, {2, -1, 3}, kBlue);
    EXPECT_EQ(DrawCalls(), 2);
    const Image picture = camera->Capture();
    EXPECT_EQ(At(picture, {0, 0.05f, -1}), ToPixel(kBlue));
    EXPECT_EQ(At(picture, {1.5f, 0.05f, -1}), ToPixel(kBlue));
    EXPECT_EQ(At(picture, {0, -1, 3}), ToPixel(kBlue));
    EXPECT_EQ(At(picture, {0, 0.3f, -1}), ToPixel(kRed));
    EXPECT_EQ(At(picture, {1.5f, 1, -1}), ToPixel(kSky));

    // A camera that does not film the world draws none of them.
    camera->layerMask = ~1;
    EXPECT_EQ(DrawCalls(), 0);
    EXPECT_EQ(At(camera->Capture(), {1.5f, 0.05f, -1}), ToPixel(kSky));
}

TEST_F(DrawingLines, AStepsLinesLastUntilTheNextStepAndAFramesToItsEnd) {
    const StepLiner& liner = World().Add<StepLiner>();
    Frames(3);
    ASSERT_GT(liner.steps, 0);
    // Between frames only the last step's line is left.
    const std::vector<LineVertex> last(DebugLines::Given().begin(), DebugLines::Given().end());
    ASSERT_EQ(last.size(), 2U);
    EXPECT_EQ(last[0].position.y, static_cast<float>(liner.steps));

    // Frames without a step keep showing it; a line given outside a step goes with its frame.
    Time::SetScale(0);
    const int steps = liner.steps;
    DebugLines::Line(Vec3(0), Vec3(1), kBlue);
    EXPECT_EQ(DebugLines::Given().size(), 4U);
    Frames(2);
    EXPECT_EQ(liner.steps, steps);
    ASSERT_EQ(DebugLines::Given().size(), 2U);
    EXPECT_EQ(DebugLines::Given()[0].position, last[0].position);

    // The next step takes its place.
    Time::SetScale(1);
    Frames(3);
    ASSERT_EQ(DebugLines::Given().size(), 2U);
    EXPECT_EQ(DebugLines::Given()[0].position.y, static_cast<float>(liner.steps));
}

} // namespace
} // namespace engine
