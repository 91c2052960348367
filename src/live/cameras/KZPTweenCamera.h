#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/anim3d/CameraPath.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Plays one camera path on its object: moves it along the path and turns it to face along its way. Its
/// pace is its own: a path brings its points, duration and whether it loops, and the event bends the time
/// by `ease`, whatever easing the path was made with.
class CameraPathTween : public Component {
public:
    Ease ease = Ease::InOut;

    void Play(const CameraPath& path);
    void Stop();
    bool IsPlaying() const { return m_path != nullptr; }
    const CameraPath* Playing() const { return m_path; }

    void OnFrame() override;

private:
    void Apply();

    const CameraPath* m_path = nullptr;
    CameraPath m_flight; ///< the path playing, paced by this event's easing
    float m_time = 0;
};

enum class NextPathMethod { StartNextPath, StartClosestPath, StartSelected };

/// Flies an object along authored camera paths: one after the other, the nearest, or the one asked for.
class KZPTweenCamera : public Component {
public:
    Ref<Object> actor;               ///< what moves; its own object when none is set
    Ref<CameraPathTween> actorTween; ///< on the moved object
    std::vector<CameraPath> actorPaths;
    NextPathMethod nextPathMethod = NextPathMethod::StartSelected;
    int m_nextPathIndex = 0;
    int m_prePathIndex = -1; ///< the selected path playing

    /// In selected mode: plays that path, unless it already plays.
    void StartSelected(int path);
    /// In selected mode: stops the path playing and hides the moved object.
    void StopSelected();
    /// The next path or the closest, by its mode; the selected mode waits for calls.
    void StartPath();

    Object& Actor() const;

    void OnCreate() override;

private:
    void Play(int path);
};

} // namespace prxm2
