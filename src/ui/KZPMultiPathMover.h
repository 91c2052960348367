#pragma once

#include "core/Prelude.h"
#include "engine/anim/PathTween.h"

namespace prxm2 {

/// Keeps an actor moving from one path to another.
class KZPMultiPathMover : public Component {
public:
    enum class NextPathMethod { StartNextPath, StartClosestPath };

    Ref<Object> actor; ///< its own object when empty
    std::vector<Ref<Path>> actorPaths;
    float actorSpeed = 1000;
    NextPathMethod nextPathMethod = NextPathMethod::StartNextPath;

    void StartPath();
    void StartNextPath();
    void StartClosestPath(); ///< the one that begins nearest to the actor

    void OnCreate() override;
    void OnStart() override { StartPath(); }

private:
    void Follow(const Path& path) const;

    Ref<PathTween> actorTween;
    size_t m_nextPathIndex = 0;
};

} // namespace prxm2
