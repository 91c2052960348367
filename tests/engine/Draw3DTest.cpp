#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/layout/Layout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shapes3D.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kSky{0, 0.5f, 0, 1};

/// A world whose camera stands 5 before the origin, looking forward at it.
class Drawing3D : public EngineTest {
protected:
    Drawing3D() : m_world(Load(R"(<Panel name="world"/>)")) {
        Object& eye = m_world.AddChild("eye");
        eye.transform.position = {0, 0, -5};
        camera = &eye.Add<Camera3D>();
        camera->clearColor = kSky;
        camera->resolution = Vec2(64);
    }

    Object& AddBox(Vec3 size, Vec3 position, Color color, int layer = 0) {
        Object& box = m_world.AddChild();
        box.transform.position = position;
        auto& shown = box.Add<MeshRenderer>();
        shown.mesh = MakeBox(size);
        shown.material.baseColor = color;
        shown.layer = layer;
        return box;
    }

    void AddLight(Quat rotation) {
        Object& light = m_world.AddChild("light");
        light.transform.rotation = rotation;
        light.Add<DirectionalLight>().ambient = Color{0.1f, 0.1f, 0.1f, 1};
    }

    Camera3D* camera = nullptr;

private:
    Object& m_world;
};

TEST_F(Drawing3D, TheFaceTowardsTheLightIsTheBrighter) {
    // Turned by 45 degrees, the cube shows one face to the left and one to the right; the light shines to the
    // right, onto the left one.
    AddBox(Vec3(2), Vec3(0), kRed).transform.rotation = space::AngleAxis(45, space::kUp);
    AddLight(space::AngleAxis(90, space::kUp));
    const Image picture = camera->Capture();
    const Pixel left = picture.At(26, 32);
    const Pixel right = picture.At(38, 32);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(right.r, 40);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(picture.At(1, 1), ToPixel(kSky));
}

TEST_F(Drawing3D, DepthAndLayersChooseWhatIsSeen) {
    // The near box comes first, so only depth keeps the far one from covering it.
    AddBox(Vec3(1), Vec3(0), kRed, 3);
    AddBox(Vec3(4), Vec3(0, 0, 4), kBlue);
    EXPECT_EQ(camera->Capture().At(32, 32), ToPixel(kRed));
    camera->layerMask = ~(1 << 3);
    const Image withoutLayer3 = camera->Capture();
    EXPECT_EQ(withoutLayer3.At(32, 32), ToPixel(kBlue));
    // An orthographic camera shows the far box no smaller than the near one would be.
    camera->orthographic = true;
    camera->orthographicSize = 2.1f;
    EXPECT_EQ(camera->Capture().At(4, 32), ToPixel(kBlue));
    EXPECT_EQ(withoutLayer3.At(4, 32), ToPixel(kSky));
}

TEST_F(Drawing3D, TheWorldLiesUnderTheCanvasWhereItProjects) {
    camera->resolution = Vec2(0);
    const Vec3 place{2, 1, 3};
    AddBox(Vec3(0.5f), place, kRed);
    Load(
        R"(<Panel name="banner" width="200" height="40" anchor="top start"><Sprite sprite="solid" color="#0000FF" grow="1"/></Panel>)");
    const space::PicturePoint point = camera->Project(place);
    ASSERT_TRUE(point.inFront);
    const Vec2 canvas = camera->ToCanvas(point);
    EXPECT_GT(canvas.x, Canvas::GetSize().x / 2);
    EXPECT_LT(canvas.y, Canvas::GetSize().y / 2);
    EXPECT_FALSE(camera->Project({0, 0, -6}).inFront);

    const Image screen = Screenshot();
    const Size pixel(Canvas::ToPixels()(canvas));
    EXPECT_EQ(screen.At(pixel.x, pixel.y), ToPixel(kRed));
    EXPECT_EQ(screen.At(pixel.x, screen.size.y - 2), ToPixel(kSky));
    EXPECT_EQ(screen.At(4, 4), Pixel(0, 0, 255, 255));
}

} // namespace
} // namespace engine
