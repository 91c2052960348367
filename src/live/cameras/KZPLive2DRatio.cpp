/*
 * Adds one widening, taken from the picture size, to both lens settings, so either projection is
 * covered; running it twice would widen twice.
 */
#include "live/cameras/KZPLive2DRatio.h"

#include "engine/draw3d/Camera3D.h"
#include "engine/scene/Reflect.h"
#include "live/cameras/CameraRules.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLive2DRatio, Component) {}

void KZPLive2DRatio::OnStart() {
    Camera3D* camera = GetObject().Get<Camera3D>();
    if (!camera)
        return;
    const float widening = TallScreenWidening(camera->PictureSize());
    camera->fieldOfView += widening;
    camera->orthographicSize += widening;
}

} // namespace prxm2
