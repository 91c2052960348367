/*
 * Chains paths on a single tween: whenever it finishes, StartPath picks another path, in turn or
 * by distance, and Follow plays the tween along it. OnCreate makes the tween, so it must run
 * before any path is started.
 */
#include "ui/KZPMultiPathMover.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPMultiPathMover::OnCreate() {
    if (!actor)
        actor = GetObject();
    actorTween = actor->GetOrAdd<PathTween>();
    actorTween->speed = actorSpeed;
    actorTween->startsOnPath = false;
    actorTween->facesForward = true;
    actorTween->finished.Add(*this, [this] { StartPath(); });
}

void KZPMultiPathMover::StartPath() {
    if (nextPathMethod == NextPathMethod::StartClosestPath)
        StartClosestPath();
    else
        StartNextPath();
}

void KZPMultiPathMover::StartNextPath() {
    if (actorPaths.empty())
        return;
    Follow(*actorPaths.at(m_nextPathIndex));
    // With three paths the order is 0, 1, 2 and then 0 again. Only this method moves the index on,
    // so starting the closest path does not disturb the order.
    m_nextPathIndex = (m_nextPathIndex + 1) % actorPaths.size();
}

void KZPMultiPathMover::StartClosestPath() {
    const auto distance = [this](const Ref<Path>& path) {
        // A path without nodes counts as farthest away, so it comes out first only when no path
        // has nodes, and then nothing is started.
        return path->nodes.empty() ? kUnbounded
                                   : glm::distance(path->nodes.front(), actor->transform.position);
    };
    const auto closest = std::ranges::min_element(actorPaths, {}, distance);
    if (closest != actorPaths.end() && !(*closest)->nodes.empty())
        Follow(**closest);
}

void KZPMultiPathMover::Follow(const Path& path) const {
    actorTween->pathName = path.pathName;
    actorTween->Play();
}

ENGINE_COMPONENT(KZPMultiPathMover, Component) {
    ENGINE_FIELDS(actor, actorPaths, actorSpeed, nextPathMethod);
    ENGINE_HANDLERS(StartNextPath, StartClosestPath);
}

} // namespace prxm2
