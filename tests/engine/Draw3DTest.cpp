#include <cmath>
#include <limits>

#include "engine/draw/Camera.h"
#include "engine/draw/Drawing.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Picture.h"
#include "tests/support/Shapes3D.h"
#include "tests/support/World3DTest.h"

namespace engine {
namespace {

// For the helpers and tests that do not stand in the world.
constexpr Color kRed = World3DTest::kRed;
constexpr Color kBlue = World3DTest::kBlue;
constexpr Color kSky = World3DTest::kSky;

class Drawing3D : public World3DTest {
protected:
    Object& AddBox(Vec3 size, Vec3 position, Color color, int layer = 0) {
        Object& box = AddMesh(MakeBox(size), position, color).GetObject();
        box.Get<MeshRenderer>()->layer = layer;
        return box;
    }

    /// Whether the point of the world is drawn red in the picture.
    bool RedAt(const Image& picture, Vec3 world) const { return At(picture, world) == ToPixel(kRed); }

    DirectionalLight& AddLight(Quat rotation) {
        Object& light = World().AddChild("light");
        light.transform.rotation = rotation;
        DirectionalLight& added = light.Add<DirectionalLight>();
        added.ambient = Color{0.1f, 0.1f, 0.1f, 1};
        return added;
    }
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

    // A weight that is not a number is none.
    EXPECT_TRUE(strip.SetMorphWeight(1, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(strip.MorphWeight(1), 0);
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

/// A texture of two texels side by side: red, and nothing.
std::shared_ptr<Surface> HalfRed() {
    Image image(Size(2, 1));
    image.pixels = {ToPixel(kRed), Pixel(0)};
    return std::make_shared<Surface>(std::move(image));
}

TEST_F(Drawing3D, AMaterialDropsRepeatsAndLightsItsTexture) {
    // The cube's face towards the camera reads the texture's left half on its right.
    MeshRenderer& box = AddMesh(MakeBox(Vec3(2)), Vec3(0), kWhite);
    box.material.texture = HalfRed();
    box.material.cutoff = 0.5f;
    box.material.lit = false;
    AddLight(space::AngleAxis(180, space::kUp)); // from behind the cube
    const auto at = [&](float x) {
        const Image picture = camera->Capture();
        const Vec2 point = camera->Project({x, 0, -1}).fraction * Vec2(picture.size);
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    struct Case {
        Vec2 scale;
        Vec2 offset;
        float redAt;
        float droppedAt;
    };
    for (const Case& each : {Case{Vec2(1), Vec2(0), 0.5f, -0.5f}, Case{Vec2(1), {0.5f, 0}, -0.5f, 0.5f},
                             Case{{2, 1}, Vec2(0), -0.25f, 0.25f}, Case{{2, 1}, {-3, 7}, 0.75f, -0.75f}}) {
        box.material.textureScale = each.scale;
        box.material.textureOffset = each.offset;
        EXPECT_GT(at(each.redAt).a, 230) << each.scale.x << " " << each.offset.x;
        EXPECT_EQ(at(each.droppedAt), ToPixel(kSky)) << each.scale.x << " " << each.offset.x;
    }
    // Lit, the face turned from the light has only the ambient light.
    box.material.lit = true;
    EXPECT_LT(at(0.75f).r, 40);
}

TEST_F(Drawing3D, AGlossyFaceTowardsTheLightShowsAHighlight) {
    MeshRenderer& box = AddMesh(MakeBox(Vec3(2)), Vec3(0), kRed);
    AddLight(Quat(1, 0, 0, 0)); // shining forward, from behind the camera
    EXPECT_EQ(camera->Capture().At(32, 32).g, 0);
    box.material.gloss = 1;
    EXPECT_GT(camera->Capture().At(32, 32).g, 200);
}

TEST_F(Drawing3D, ATransparentMeshBlendsOverWhatLiesBehindIt) {
    // Added first and nearest, it still lets the far box show through it.
    MeshRenderer& glass = AddMesh(MakeBox(Vec3(1)), Vec3(0), {0, 0, 1, 0.5f});
    glass.material.transparent = true;
    AddBox(Vec3(4), Vec3(0, 0, 4), kRed);
    const Pixel blended = camera->Capture().At(32, 32);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
}

TEST_F(Drawing3D, ALightLightsOnlyItsLayersAndTheCamerasThatShareOne) {
    // The first light lights layer 1 only, from behind the boxes; the second, dim, lights layer 0 from the
    // front.
    DirectionalLight& behind = AddLight(space::AngleAxis(180, space::kUp));
    behind.layerMask = 1 << 1;
    DirectionalLight& front = AddLight(Quat(1, 0, 0, 0));
    front.layerMask = 1 << 0;
    front.color = Color{0.5f, 0.5f, 0.5f, 1};
    AddBox(Vec3(1), {-1, 0, 0}, kRed, 1);
    AddBox(Vec3(1), {1, 0, 0}, kRed, 2);
    const auto redOf = [&](Vec3 world) {
        const Image picture = camera->Capture();
        const Vec2 at = camera->Project(world).fraction * Vec2(picture.size);
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
    };
    // Seeing every layer, the camera is lit by the first light: layer 1 is in its shadow, layer 2 lit by
    // none.
    EXPECT_LT(redOf({-1, 0, -0.5f}), 40);
    EXPECT_EQ(redOf({1, 0, -0.5f}), 255);
    // Seeing layers 0 and 2, it shares only layer 0 with the second light, which lights no box here.
    camera->layerMask = 1 << 0 | 1 << 2;
    EXPECT_EQ(redOf({1, 0, -0.5f}), 255);
    front.layerMask = 1 << 0 | 1 << 2;
    EXPECT_NEAR(redOf({1, 0, -0.5f}), 153, 2);
}

TEST_F(Drawing3D, OnlyWhatCouldReachTheViewIsDrawn) {
    Renderer& renderer = *GetWindow().GetRenderer();
    const auto drawCalls = [&] {
        return Camera3D::RenderAllShown(renderer, Camera3D::Targets::Surfaces).drawCalls;
    };
    AddBox(Vec3(1), Vec3(0), kRed);
    AddBox(Vec3(1), {0, 0, -8}, kBlue);   // behind the eye
    AddBox(Vec3(1), {40, 0, 0}, kBlue);   // far to the right
    AddBox(Vec3(1), {0, 0, 2000}, kBlue); // past the far plane
    EXPECT_EQ(drawCalls(), 1);
    // A skinned mesh is drawn wherever its bones take it.
    MeshRenderer& strip = AddMesh(MakeSkinnedStrip(), {30, 0, 0}, kRed);
    EXPECT_EQ(drawCalls(), 1);
    const glm::mat4 back = glm::translate(glm::mat4(1), Vec3(-30, 1.5f, 0));
    const std::array<glm::mat4, 2> bones{back, back};
    strip.SetBoneMatrices(bones);
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_TRUE(RedAt(camera->Capture(), {0.5f, 1.5f, 0}));
}

TEST_F(Drawing3D, BonesNotGivenAndWeightsOfNothingStayAtRest) {
    // The near strip is drawn first and turns its bone 1; the far one is given bone 0 alone.
    MeshRenderer& turned = AddMesh(MakeSkinnedStrip(), {0, 1.5f, 0}, kBlue);
    MeshRenderer& given = AddMesh(MakeSkinnedStrip(), {0, -1.5f, 1}, kRed);
    const std::array<glm::mat4, 2> turn{glm::mat4(1), glm::mat4_cast(space::AngleAxis(90, space::kForward))};
    turned.SetBoneMatrices(turn);
    const std::array<glm::mat4, 1> rootOnly{glm::mat4(1)};
    given.SetBoneMatrices(rootOnly);
    EXPECT_TRUE(RedAt(camera->Capture(), {0.8f, -1.5f, 1}));

    // Weights that add up to nothing, or to no number, leave their vertices where they were bound.
    MeshData data = MakeSkinnedStrip()->Data();
    data.skin[8].weights = glm::vec4(0);
    data.skin[9].weights = {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0};
    data.skin[6].weights = {0.5f, -0.5f, 0, 0};
    data.skin[7].weights = {std::numeric_limits<float>::infinity(), 0, 0, 0};
    given.mesh = std::make_shared<Mesh>(std::move(data));
    given.SetBoneMatrices(turn);
    EXPECT_TRUE(RedAt(camera->Capture(), {0.8f, -1.5f, 1}));
}

TEST_F(Drawing3D, OnlyTheFirstCameraOfTheWindowClearsIt) {
    camera->resolution = Vec2(0);
    camera->layerMask = ~(1 << 3);
    Object& over = camera->GetObject().Parent()->AddChild("over");
    over.transform.position = camera->GetObject().transform.position;
    Camera3D& second = over.Add<Camera3D>();
    second.depth = 1;
    second.layerMask = 1 << 3;
    second.clearColor = kBlue;
    AddBox(Vec3(1), Vec3(0), kRed);
    AddBox(Vec3(1), {2, 0, 0}, kBlue, 3);
    const Image screen = Screenshot();
    const auto pixelOf = [&](Vec3 world) {
        const Size at(Canvas::ToPixels()(camera->ToCanvas(camera->Project(world))));
        return screen.At(at.x, at.y);
    };
    EXPECT_EQ(pixelOf(Vec3(0)), ToPixel(kRed));
    EXPECT_EQ(pixelOf({2, 0, 0}), ToPixel(kBlue));
    EXPECT_EQ(screen.At(4, screen.size.y - 4), ToPixel(kSky));
}

TEST_F(Drawing3D, ALensOutOfRangeStillFilms) {
    // A box that fills most of the view, half a unit before the eye, even at the widest field.
    AddBox(Vec3(9), Vec3(0), kRed);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool orthographic;
        float fieldOfView;
        float size;
        float near;
        float far;
    };
    for (const Case& each :
         {Case{false, 200, 5, -1, -3}, Case{false, 0, 5, 0, -5}, Case{false, nan, 5, nan, nan},
          Case{true, 60, -2, 0.3f, 0.3f}, Case{true, 60, nan, 0.3f, 1000}}) {
        camera->orthographic = each.orthographic;
        camera->fieldOfView = each.fieldOfView;
        camera->orthographicSize = each.size;
        camera->nearPlane = each.near;
        camera->farPlane = each.far;
        const Camera3D::Lens lens = camera->SaneLens();
        EXPECT_TRUE(lens.fieldOfView > 0 && lens.fieldOfView < 180);
        EXPECT_GT(lens.orthographicSize, 0);
        EXPECT_GT(lens.nearPlane, 0);
        EXPECT_GT(lens.farPlane, lens.nearPlane);
        EXPECT_EQ(camera->Capture().At(32, 32), ToPixel(kRed)) << each.fieldOfView << " " << each.near;
    }
}

/// A second run of the engine draws with a renderer of its own.
TEST(Uploads, AMeshAndASurfaceDrawAgainForANewRenderer) {
    const std::shared_ptr<Mesh> box = MakeBox(Vec3(2));
    const std::shared_ptr<Surface> texture = HalfRed();
    for (int run = 0; run < 2; ++run) {
        TestRun engine;
        Object& eye = engine.Load(R"(<Panel/>)").AddChild();
        eye.transform.position = {0, 0, -5};
        Camera3D& camera = eye.Add<Camera3D>();
        camera.resolution = Vec2(64);
        auto& shown = eye.Parent()->AddChild().Add<MeshRenderer>();
        shown.mesh = box;
        shown.material.texture = texture;
        const Image picture = camera.Capture();
        const Vec2 at = camera.Project({0.5f, 0, -1}).fraction * Vec2(picture.size);
        const Pixel drawn = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_GT(drawn.r, 230) << run;
        EXPECT_EQ(drawn.g, 0) << run;
    }
}

TEST_F(Drawing3D, WhatIsFilmedIsShownInTheSameFrame) {
    // A camera with a surface films its clear colour; a flat camera films a picture of that surface; the
    // window's camera shows the flat camera's film on a box.
    Object& film = AddBox(Vec3(1), {0, 0, 100}, kBlue, 4);
    Camera3D& filming = film.Add<Camera3D>();
    filming.resolution = Vec2(8);
    filming.layerMask = 1 << 4;
    filming.clearColor = kRed;
    Object& set = Load(R"(<Panel square="64" offscreen="true"><Camera resolution="8"/></Panel>)");
    set.Add<Picture>().surface = filming.Target();
    camera->resolution = Vec2(0);
    camera->layerMask = 1 << 0;
    AddMesh(MakeBox(Vec3(3)), Vec3(0), kWhite).material.texture = set.Get<Camera>()->Target();
    const auto shown = [&] {
        const Image screen = Screenshot();
        return screen.At(screen.size.x / 2, screen.size.y / 2);
    };
    EXPECT_EQ(shown(), ToPixel(kRed));
    filming.clearColor = kBlue;
    EXPECT_EQ(shown(), ToPixel(kBlue));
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
