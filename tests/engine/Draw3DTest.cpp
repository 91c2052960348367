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
        Object& box = AddMesh(MakeBox(size), position, color).GetObject();
        box.Get<MeshRenderer>()->layer = layer;
        return box;
    }

    MeshRenderer& AddMesh(std::shared_ptr<Mesh> mesh, Vec3 position, Color color) {
        Object& object = m_world.AddChild();
        object.transform.position = position;
        auto& shown = object.Add<MeshRenderer>();
        shown.mesh = std::move(mesh);
        shown.material.baseColor = color;
        return shown;
    }

    /// Whether the point of the world is drawn red in the picture.
    bool RedAt(const Image& picture, Vec3 world) const {
        const Vec2 at = camera->Project(world).fraction * Vec2(picture.size);
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y)) == ToPixel(kRed);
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

TEST_F(Drawing3D, ASkinnedStripBendsWithItsBone) {
    MeshRenderer& strip = AddMesh(MakeSkinnedStrip(), Vec3(0), kRed);
    const Vec3 tip{0.8f, 0, 0};
    const Vec3 root{-0.8f, 0, 0};
    // Unposed, it stands at rest.
    Image picture = camera->Capture();
    EXPECT_TRUE(RedAt(picture, tip));
    EXPECT_TRUE(RedAt(picture, root));

    const glm::mat4 turn = glm::mat4_cast(space::AngleAxis(90, space::kForward));
    const std::array<glm::mat4, 2> bones{glm::mat4(1), turn};
    strip.SetBoneMatrices(bones);
    picture = camera->Capture();
    EXPECT_TRUE(RedAt(picture, root));
    EXPECT_FALSE(RedAt(picture, tip));
    EXPECT_TRUE(RedAt(picture, Vec3(turn * glm::vec4(tip, 1))));

    // The bones place it in the world, not its object.
    strip.GetObject().transform.position = {0, 5, 0};
    EXPECT_TRUE(RedAt(camera->Capture(), root));
}

TEST_F(Drawing3D, AMorphMovesOnlyWhileItHasAWeight) {
    MeshRenderer& strip = AddMesh(MakeSkinnedStrip(), Vec3(0), kRed);
    const Vec3 lifted{-0.5f, 0.9f, 0};
    const Vec3 bottom{-0.5f, -0.2f, 0};
    EXPECT_FALSE(RedAt(camera->Capture(), lifted));

    EXPECT_TRUE(strip.SetMorphWeight(1, 1));
    Image picture = camera->Capture();
    EXPECT_TRUE(RedAt(picture, lifted));
    EXPECT_TRUE(RedAt(picture, bottom));

    // Half a weight lifts it half way; back to 0 it is at rest again.
    EXPECT_TRUE(strip.SetMorphWeight(1, 0.5f));
    picture = camera->Capture();
    EXPECT_FALSE(RedAt(picture, lifted));
    EXPECT_TRUE(RedAt(picture, {-0.5f, 0.6f, 0}));
    EXPECT_TRUE(strip.SetMorphWeight(1, 0));
    EXPECT_FALSE(RedAt(camera->Capture(), {-0.5f, 0.6f, 0}));

    // A slot the mesh does not have changes nothing.
    for (const int slot : {-1, 2, 425})
        EXPECT_FALSE(strip.SetMorphWeight(slot, 1)) << slot;
    EXPECT_EQ(strip.MorphWeight(425), 0);
}

TEST_F(Drawing3D, TheLevelOfDetailFollowsTheSizeOnScreen) {
    // The finest is a cube; the coarser a long bar, which only it reaches the far sides with.
    MeshRenderer& shown = AddMesh(nullptr, Vec3(0), kRed);
    shown.details = {{MakeBox(Vec3(2)), 0.4f}, {MakeBox({6, 0.5f, 0.5f}), 0.2f}};
    struct Case {
        float z;
        bool centre;
        bool side;
    };
    // Seen from 5, the cube is 0.6 of the picture tall; from 10, 0.3; from 20, smaller than any level.
    for (const Case& each : {Case{0, true, false}, Case{5, true, true}, Case{15, false, false}}) {
        shown.GetObject().transform.position = {0, 0, each.z};
        const Image picture = camera->Capture();
        EXPECT_EQ(RedAt(picture, {0, 0, each.z}), each.centre) << each.z;
        EXPECT_EQ(RedAt(picture, {2.5f, 0, each.z}), each.side) << each.z;
    }
}

} // namespace
} // namespace engine
