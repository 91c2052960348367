/*
 * Each fixed step carries the parent to the target, then aims from camPivot with the same
 * FollowDynamic the ball cameras use, within the limits of the KZPLiveCamera on this object.
 */
#include "live/cameras/KZPFollowTargetCamera.h"

#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/cameras/CameraRules.h"
#include "live/cameras/KZPLiveCameraManager.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPFollowTargetCamera, Component) {
    ENGINE_FIELDS(Target, camPivot);
}

void KZPFollowTargetCamera::SetStartup() {
    if (Target)
        Show();
}

void KZPFollowTargetCamera::OnFixedStep() {
    KZPLiveCamera* settings = GetObject().Get<KZPLiveCamera>();
    if (!Target || !camPivot || !settings)
        return;
    // Goes before the follow step, which then works from the parent's new place.
    if (Object* root = GetObject().Parent())
        root->transform.position = Target->transform.position;
    FollowDynamic(*settings, WorldPosition(*Target), *camPivot, false, Time::Delta());
}

} // namespace prxm2
