/*
 * Moves an object along the nodes of a named path. Play copies the nodes in reverse, so that
 * OnFrame can drop each reached node from the back. The tween is playing just as long as nodes
 * remain.
 */
#include "engine/anim/PathTween.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Turns the z axis to the direction without roll. The y is negated because a positive turn about x
// tips z downwards.
Quat Facing(Vec3 direction) {
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = std::atan2(-direction.y, glm::length(Vec2(direction.x, direction.z)));
    return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

} // namespace

Path* Path::Find(std::string_view name) {
    const std::vector<Path*> paths = World::Root().GetAllBelow<Path>(true);
    const auto found = std::ranges::find(paths, name, &Path::pathName);
    return found == paths.end() ? nullptr : *found;
}

void PathTween::Play() {
    const Path* path = Path::Find(pathName);
    if (!path)
        ThrowBadValue(pathName, "a path");
    m_ahead.assign(path->nodes.rbegin(), path->nodes.rend());
    // A path without nodes leaves nothing to play and no node to jump to.
    if (startsOnPath && IsPlaying())
        GetObject().transform.position = m_ahead.back();
}

void PathTween::OnFrame() {
    if (!IsPlaying())
        return;
    Transform& transform = GetObject().transform;
    // What is left of the stride carries on past a node, so corners cost no speed: with a stride
    // of 1 and a node 0.4 away, 0.6 goes into the next leg.
    for (float stride = speed * Time::Delta(); IsPlaying(); m_ahead.pop_back()) {
        const Vec3 leg = m_ahead.back() - transform.position;
        const float length = glm::length(leg);
        if (facesForward && length > 0)
            transform.rotation = Facing(leg);
        if (length > stride) {
            transform.position += leg * (stride / length);
            return;
        }
        transform.position = m_ahead.back();
        stride -= length;
    }
    finished.Raise();
}

ENGINE_COMPONENT(Path, Component) {
    ENGINE_FIELDS(pathName, nodes);
}

ENGINE_COMPONENT(PathTween, Component) {
    ENGINE_FIELDS(pathName, speed, startsOnPath, facesForward, finished);
}

} // namespace engine
