#include "live/preview/PreviewStudio.h"

#include "engine/anim3d/Animator.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "live/model/FootballerSkeleton.h"
#include "live/model/KZPM3DModel.h"
#include "live/motion/FootballerMotion.h"
#include "live/players/KZPLiveAnimator.h"

namespace prxm2 {
namespace {

// A long lens from a few metres off: he stands tall in the picture, without the wide-angle bulge of a
// close camera. The field takes him from the top of his hair to his boots with a little air around.
constexpr float kFieldOfView = 24;
constexpr float kDistance = 4.9f;
constexpr float kMiddle = 0.93f; ///< the height of the turntable's centre above his feet
constexpr Vec2 kResolution{320, 480};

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
    return lens;
}

void PreviewStudio::PlaceTurntable(Object& turntable, const KZPM3DModel& model) {
    turntable.transform.position = model.GetObject().transform.position + Vec3(0, kMiddle, 0);
}

void PreviewStudio::PlaceLight(DirectionalLight& light, const KZPM3DModel& model) {
    Object& object = light.GetObject();
    const Vec3 middle = ToWorld(model.GetObject()) * glm::vec4(0, kMiddle, 0, 1);
    object.transform.position =
        object.Parent() ? Vec3(glm::inverse(ToWorld(*object.Parent())) * glm::vec4(middle, 1)) : middle;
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
