#include "live/cameras/KZPTweenCamera.h"

#include <limits>

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {

ENGINE_COMPONENT(CameraPathTween, Component) {}

void CameraPathTween::Play(const CameraPath& path) {
    m_path = &path;
    m_flight = path;
    m_flight.ease = ease;
    m_time = 0;
    Apply();
}

void CameraPathTween::Stop() {
    m_path = nullptr;
}

void CameraPathTween::OnFrame() {
    if (!m_path)
        return;
    m_time += Time::Delta();
    Apply();
}

void CameraPathTween::Apply() {
    const CameraPose pose = m_flight.Sample(m_time);
    GetObject().transform.position = pose.position;
    GetObject().transform.rotation = pose.rotation;
}

ENGINE_COMPONENT(KZPTweenCamera, Component) {
    ENGINE_FIELDS(actor, actorTween, nextPathMethod, m_nextPathIndex, m_prePathIndex);
}

Object& KZPTweenCamera::Actor() const {
    return actor ? *actor : GetObject();
}

void KZPTweenCamera::OnCreate() {
    // The event moves the object along the path, faces it along its way and eases linearly; it loops only
    // where a path asks, and does nothing at the end. The easing belongs to the event, not to the paths,
    // which are often given after this runs.
    if (!actorTween)
        actorTween = Actor().GetOrAdd<CameraPathTween>();
    actorTween->ease = Ease::Linear;
    Actor().Hide();
    // The moved object is often this one, which stays hidden until a path shows it.
    StartPath();
}

void KZPTweenCamera::StartSelected(int path) {
    if (nextPathMethod != NextPathMethod::StartSelected || path == m_prePathIndex || path < 0 ||
        path >= static_cast<int>(actorPaths.size()))
        return;
    Actor().Show();
    Play(path);
    m_prePathIndex = path;
}

void KZPTweenCamera::StopSelected() {
    if (nextPathMethod != NextPathMethod::StartSelected || m_prePathIndex < 0)
        return;
    actorTween->Stop();
    Actor().Hide();
    m_prePathIndex = -1;
}

void KZPTweenCamera::StartPath() {
    const int count = static_cast<int>(actorPaths.size());
    if (count == 0)
        return;
    if (nextPathMethod == NextPathMethod::StartNextPath) {
        const int path = m_nextPathIndex % count;
        m_nextPathIndex = (path + 1) % count;
        Actor().Show();
        Play(path);
    } else if (nextPathMethod == NextPathMethod::StartClosestPath) {
        const Vec3 here = Actor().transform.position;
        int closest = -1;
        float nearest = std::numeric_limits<float>::max();
        for (int path = 0; path < count; ++path) {
            if (actorPaths[path].points.empty())
                continue;
            const float distance = glm::distance(actorPaths[path].points.front(), here);
            if (distance < nearest) {
                nearest = distance;
                closest = path;
            }
        }
        if (closest >= 0) {
            Actor().Show();
            Play(closest);
        }
    }
}

void KZPTweenCamera::Play(int path) {
    actorTween->Play(actorPaths[path]);
}

} // namespace prxm2
