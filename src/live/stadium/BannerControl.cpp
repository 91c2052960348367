/*
 * Holds three independent components that animate the stadium. One scrolls a texture by quarters,
 * with Counter timing the stops and Scroll making each move; one turns its object with the match
 * camera; one steps a material through a list of textures, restarted or stopped through
 * EnableCrowdAnimation.
 */
#include "live/stadium/BannerControl.h"

#include <algorithm>

#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/cameras/CameraRules.h"
#include "live/cameras/KZPLiveCameraManager.h"

namespace prxm2 {

ENGINE_COMPONENT(BannerControl, Component) {
    ENGINE_FIELDS(stayTime, currentTime, currentPart, currentOffset, waitPeriod);
}

void BannerControl::OnStart() {
    if (stayTime < 0.1f)
        stayTime = 10;
    StartRoutine(Counter(), "Counter");
}

Routine BannerControl::Counter() {
    co_await Seconds(waitPeriod);
    while (true) {
        currentTime += 1;
        if (currentTime >= stayTime) {
            co_await Scroll();
            currentTime = 0;
            // Part 1 scrolls to 0.25 and part 4 to 1, where a repeating texture looks as it does
            // at 0. Going back to 0 lets the next Scroll move, as its end of 0.25 would otherwise
            // be behind it.
            if (++currentPart >= 5) {
                currentOffset = Vec2(0);
                Apply();
                currentPart = 1;
            }
        }
        co_await Seconds(1);
    }
}

Routine BannerControl::Scroll() {
    const float end = static_cast<float>(currentPart) * 0.25f;
    while (currentOffset.y < end) {
        co_await NextFrame();
        // A quarter takes 2.5 seconds at 0.1 a second; the minimum stops a long frame from
        // overshooting.
        currentOffset.y = std::min(end, currentOffset.y + 0.1f * Time::Delta());
        Apply();
    }
}

void BannerControl::Apply() {
    if (MeshRenderer* renderer = GetObject().Get<MeshRenderer>())
        renderer->material.textureOffset = currentOffset;
}

ENGINE_COMPONENT(BillBoard, Component) {}

void BillBoard::OnLateFrame() {
    if (const Camera3D* camera = KZPLiveCameraManager::m_curCamera.Get()) {
        const Object& eye = camera->GetObject();
        // Uses the camera's own direction, not the line to the camera, so such objects all stand
        // parallel.
        GetObject().transform.rotation = space::LookRotation(WorldForward(eye));
    }
}

ENGINE_COMPONENT(CrowdAnimation, Component) {
    ENGINE_FIELDS(fps, material, current, m_bEnable);
}

void CrowdAnimation::OnShow() {
    // Made on its first showing, and shown again after being hidden, it takes up its flip-book.
    EnableCrowdAnimation(m_bEnable);
}

void CrowdAnimation::EnableCrowdAnimation(bool enable) {
    m_bEnable = enable;
    StopRoutines("UpdateAnimation");
    if (enable) {
        current = 0;
        StartRoutine(UpdateAnimation(), "UpdateAnimation");
    } else {
        ShowTexture(texBench);
    }
}

void CrowdAnimation::OnDestroy() {
    ShowTexture(texBench);
}

Routine CrowdAnimation::UpdateAnimation() {
    while (!textures.empty()) {
        // Steps before showing, so with four textures a restart shows 1, 2, 3 and then 0.
        current = (current + 1) % static_cast<int>(textures.size());
        ShowTexture(textures[static_cast<size_t>(current)]);
        // Without a positive fps the step is one second, which avoids dividing by zero.
        co_await Seconds(fps > 0 ? 1 / fps : 1);
    }
}

void CrowdAnimation::ShowTexture(const std::shared_ptr<Surface>& surface) {
    if (material)
        material->material.texture = surface;
}

} // namespace prxm2
