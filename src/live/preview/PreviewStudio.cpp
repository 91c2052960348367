#include "live/preview/PreviewStudio.h"

#include <glm/common.hpp>

#include "engine/draw/Image.h"

#include "engine/anim3d/Animator.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "live/model/FootballerSkeleton.h"
#include "live/model/KZPM3DModel.h"
#include "live/motion/FootballerMotion.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/stadium/MeshBuilder.h"

namespace prxm2 {
namespace {

// A long lens from a few metres off: he stands tall in the picture, without the wide-angle bulge of a
// close camera. The field takes him from the top of his hair to his boots with a little air around.
constexpr float kFieldOfView = 24;
constexpr float kDistance = 4.9f;
constexpr float kMiddle = 0.93f; ///< the height of the turntable's centre above his feet
constexpr Vec2 kResolution{320, 480};

constexpr float kFloorRadius = 0.62f;

/// A pool of pale light that fades to nothing at the rim, darkened in the middle where he stands.
std::shared_ptr<Surface> FloorPool() {
    constexpr int kSize = 64;
    constexpr Color kLight{0.62f, 0.78f, 1, 1};
    constexpr Color kShade{0.01f, 0.02f, 0.05f, 1};
    Image image{Size(kSize, kSize)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = glm::length((Vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.f - 1.f);
            const float pool = 0.3f * glm::smoothstep(1.f, 0.f, d);
            const float shade = 0.75f * glm::smoothstep(0.42f, 0.f, d);
            // The shade over the pool.
            const float alpha = shade + pool * (1 - shade);
            const Color mixed = alpha > 0 ? Mix(kLight, kShade, shade / alpha) : kLight;
            image.At(x, y) = ToPixel(mixed.WithAlpha(alpha));
        }
    }
    return std::make_shared<Surface>(std::move(image));
}

/// The studio's floor under his boots: he stands in a pool of light rather than floating.
void AddFloor(Object& turntable) {
    MeshBuilder disc;
    const float r = kFloorRadius, y = 0.005f - kMiddle;
    disc.Quad({-r, y, -r}, {r, y, -r}, {r, y, r}, {-r, y, r}, space::kUp);
    MeshRenderer& floor = turntable.AddChild("Floor").Add<MeshRenderer>();
    floor.mesh = disc.Build();
    floor.material.texture = FloorPool();
    floor.material.lit = false;
    floor.material.transparent = true;
    floor.layer = PreviewStudio::kLayer;
    floor.castsShadow = false;
    floor.receivesShadow = false;
}

} // namespace

Camera3D& PreviewStudio::SetUpCamera(Object& camera) {
    if (Camera3D* set = camera.Get<Camera3D>())
        return *set;
    Camera3D& lens = camera.Add<Camera3D>();
    lens.fieldOfView = kFieldOfView;
    lens.nearPlane = 1;
    lens.farPlane = 10;
    lens.layerMask = 1 << kLayer;
    lens.clearColor = Color(0, 0, 0, 0); // the popup's own panel shows round him
    lens.resolution = kResolution;
    // Before him, looking back at him: he faces +z.
    camera.transform.position = Vec3(0, 0, kDistance);
    camera.transform.rotation = space::AngleAxis(180, space::kUp);
    if (Object* turntable = camera.Parent())
        AddFloor(*turntable);
    return lens;
}

void PreviewStudio::PlaceTurntable(Object& turntable, const KZPM3DModel& model) {
    turntable.transform.position = model.GetObject().transform.position + Vec3(0, kMiddle, 0);
}

void PreviewStudio::PlaceLight(DirectionalLight& light, const Object& turntable) {
    // High before him and to one side of the camera, turning with it, so that whichever side of him is
    // shown is the lit one.
    const glm::mat4 toWorld =
        ToWorld(turntable) * space::Compose(Vec3(0), space::FromEuler({32, 155, 0}), Vec3(1));
    Object& object = light.GetObject();
    const glm::mat4 local = object.Parent() ? glm::inverse(ToWorld(*object.Parent())) * toWorld : toWorld;
    object.transform.position = Vec3(local[3]);
    object.transform.rotation = space::Normalized(glm::quat_cast(glm::mat3(local)));
}

void PreviewStudio::SetUpModel(KZPM3DModel& model) {
    Object& object = model.GetObject();
    for (MeshRenderer* mesh : object.GetAllBelow<MeshRenderer>(true))
        mesh->layer = kLayer;
    Animator& animator = object.GetOrAdd<Animator>();
    if (!animator.GetController())
        animator.SetController(MakeFootballerController(FootballerSkeleton()));
    KZPLiveAnimator& live = object.GetOrAdd<KZPLiveAnimator>();
    if (!live.mAnimator)
        live.mAnimator = animator.GetController();
}

} // namespace prxm2
