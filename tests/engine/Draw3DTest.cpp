#include "engine/draw/Drawing.h"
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

    DirectionalLight& AddLight(Quat rotation) {
        Object& light = m_world.AddChild("light");
        light.transform.rotation = rotation;
        DirectionalLight& added = light.Add<DirectionalLight>();
        added.ambient = Color{0.1f, 0.1f, 0.1f, 1};
        return added;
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

TEST_F(Drawing3D, AClonedCameraFilmsIntoASurfaceOfItsOwn) {
    const std::shared_ptr<Surface> original = camera->Target();
    Object& copy = camera->GetObject().Parent()->AddClone(camera->GetObject());
    const std::shared_ptr<Surface> cloned = copy.Get<Camera3D>()->Target();
    ASSERT_TRUE(original && cloned);
    EXPECT_NE(original, cloned);
    EXPECT_EQ(camera->Target(), original);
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

    // The bones pose it in its object's space, and the object places the pose in the world.
    Object& object = strip.GetObject();
    object.transform.position = {0, 1, 0};
    object.transform.rotation = space::AngleAxis(90, space::kForward);
    picture = camera->Capture();
    const glm::mat4 toWorld = ToWorld(object);
    EXPECT_FALSE(RedAt(picture, root));
    EXPECT_TRUE(RedAt(picture, Vec3(toWorld * glm::vec4(root, 1))));
    EXPECT_TRUE(RedAt(picture, Vec3(toWorld * turn * glm::vec4(tip, 1))));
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

/// A red floor under a box that hovers over its middle, seen from above and before it, lit from high up and a
/// little to the left and behind.
class Shadows : public Drawing3D {
protected:
    Shadows() {
        camera->resolution = Vec2(128);
        camera->GetObject().transform.position = {0, 6, -6};
        camera->GetObject().transform.rotation = space::LookRotation({0, -1, 1});
        floor = &AddBox({8, 0.1f, 8}, Vec3(0), kRed).Require<MeshRenderer>();
        box = &AddBox(Vec3(1), {0, 1.5f, 0}, kRed).Require<MeshRenderer>();
        light = &AddLight(space::LookRotation(kAlong));
    }

    /// How bright the red is where a world point is drawn.
    int Brightness(Vec3 world) {
        const Image picture = camera->Capture();
        const Vec2 at = camera->Project(world).fraction * Vec2(picture.size);
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
    }

    /// Where the light, passing the box's centre, meets the floor's top.
    static Vec3 UnderTheBox() { return Vec3(0, 1.5f, 0) + kAlong * (1.45f / -kAlong.y); }

    static constexpr Vec3 kAlong{0.3f, -1, 0.2f};
    MeshRenderer* floor = nullptr;
    MeshRenderer* box = nullptr;
    DirectionalLight* light = nullptr;
};

TEST_F(Shadows, ACasterDarkensOnlyWhatItHidesFromTheLight) {
    const int lit = Brightness(UnderTheBox());
    EXPECT_GT(lit, 200);
    struct Case {
        bool shadows;
        bool casts;
        bool receives;
        bool dark;
    };
    for (const Case& each : {Case{true, true, true, true}, Case{false, true, true, false},
                             Case{true, false, true, false}, Case{true, true, false, false}}) {
        light->shadows = each.shadows;
        box->castsShadow = each.casts;
        floor->receivesShadow = each.receives;
        const int under = Brightness(UnderTheBox());
        if (each.dark)
            EXPECT_LT(under, 40) << each.casts << each.receives;
        else
            EXPECT_EQ(under, lit) << each.shadows << each.casts << each.receives;
    }
}

TEST_F(Shadows, LitFacesAwayFromCastersKeepTheirLight) {
    // The floor far from the box, the box's own top, and its front, which the light grazes, shadow nothing of
    // themselves.
    const std::array<Vec3, 4> points{Vec3{-3, 0.05f, -3}, Vec3{3, 0.05f, 3}, Vec3{0.2f, 2, 0.1f},
                                     Vec3{0.1f, 1.4f, -0.5f}};
    std::array<int, 4> without{};
    for (size_t index = 0; index < points.size(); ++index)
        without[index] = Brightness(points[index]);
    light->shadows = true;
    for (size_t index = 0; index < points.size(); ++index)
        EXPECT_EQ(Brightness(points[index]), without[index]) << index;
    // Past the edge of the light's box nothing is shadowed, and nothing breaks.
    light->shadowSize = 1;
    EXPECT_EQ(Brightness(points[0]), without[0]);
}

TEST_F(Shadows, ASkinnedMeshCastsItsPose) {
    // Its bones lay the strip flat over the floor's left side, away from its object's origin.
    box->castsShadow = false;
    MeshRenderer& strip = AddMesh(MakeSkinnedStrip(), {-1, 0, 0}, kRed);
    const glm::mat4 laid = glm::translate(glm::mat4(1), Vec3(-1.5f, 1.5f, 0)) *
                           glm::mat4_cast(space::AngleAxis(90, space::kRight));
    const std::array<glm::mat4, 2> bones{laid, laid};
    strip.SetBoneMatrices(bones);
    light->shadows = true;
    const Vec3 under = Vec3(-2.5f, 1.5f, 0) + kAlong * (1.45f / -kAlong.y);
    EXPECT_LT(Brightness(under), 40);
    EXPECT_GT(Brightness(UnderTheBox()), 200);
}

TEST_F(Shadows, OnlyAShadowedFrameDrawsTheCastersTwice) {
    camera->resolution = Vec2(0);
    GetWindow().drawsEveryFrame = true;
    Frames();
    const int unshadowed = LastDrawCalls();
    light->shadows = true;
    Frames();
    EXPECT_EQ(LastDrawCalls(), unshadowed + 2);
    box->castsShadow = false;
    Frames();
    EXPECT_EQ(LastDrawCalls(), unshadowed + 1);
}

} // namespace
} // namespace engine
