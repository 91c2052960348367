#include "live/hud/KZPHUDFollowTarget.h"

#include "engine/draw3d/MeshRenderer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "live/cameras/KZPLiveCameraManager.h"

namespace prxm2 {
namespace {

// In the top view the tag hangs over the pitch, a little towards the near touchline.
constexpr float kTopViewHeight = 30;
constexpr float kTopViewShift = 3;

bool Inside(float fraction) {
    return fraction > 0 && fraction < 1;
}

Vec3 WorldPosition(const Object& object) {
    return Vec3(ToWorld(object)[3]);
}

} // namespace

bool KZPHUDFollowTarget::IsSeen(bool orthographic, const space::PicturePoint& point) {
    return (orthographic || point.distance > 0) && Inside(point.fraction.x) && Inside(point.fraction.y);
}

Vec3 KZPHUDFollowTarget::PivotOf(Vec3 targetPosition, int type) {
    if (type == TopView)
        return {targetPosition.x, kTopViewHeight, targetPosition.z - kTopViewShift};
    return targetPosition;
}

void KZPHUDFollowTarget::OnStart() {
    if (target)
        Place();
    else if (destroyWithTarget)
        GetObject().Destroy();
    else
        SetEnabled(false);
}

// A tag shown after this frame's steps would otherwise be drawn once where it stood when it was hidden.
void KZPHUDFollowTarget::OnShow() {
    if (target && KZPLiveCameraManager::m_curCamera)
        Place();
}

void KZPHUDFollowTarget::OnFrame() {
    Place();
}

void KZPHUDFollowTarget::Place() {
    gameCamera = KZPLiveCameraManager::m_curCamera;
    if (!target || !gameCamera) {
        GetObject().Destroy();
        return;
    }
    const space::PicturePoint point = gameCamera->Project(PivotOf(WorldPosition(*target), m_iType));
    const bool visible = IsSeen(gameCamera->orthographic, point);
    if (visible) {
        // The tag stands on the point, so that it floats over the player's head.
        Object& tag = GetObject();
        // A tag keeps its size while its text stays; a layout pass for every tag each frame cost more than
        // the rest of the HUD, so one is run only for a tag whose content changed.
        if (tag.GetPlacement().dirty)
            UpdateLayout();
        MoveCenterTo(tag, gameCamera->ToCanvas(point) - Vec2(0, tag.GetPlacement().rect.Size().y / 2));
        tag.transform.position.z = 0;
    }
    SetVisible(visible);
}

void KZPHUDFollowTarget::SetVisible(bool visible) {
    if (mIsVisible == static_cast<int>(visible))
        return;
    mIsVisible = visible;
    if (disableIfInvisible) {
        for (Object* child : GetObject().Children())
            child->Show(visible);
    }
    if (onChange)
        onChange(visible);
}

ENGINE_COMPONENT(KZPHUDFollowTarget, Component) {}

} // namespace prxm2
