#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

struct Clip;

/// Plays the theme's clips on its object and that object's parts. It runs on real time, so that the
/// interface keeps moving while the game is paused.
class Animation : public Component {
public:
    bool playOnShow = false;

    Event finished; ///< when a clip that does not loop has ended

    /// The clip that Play() plays. Both throw DataError when the theme has none of that name.
    void SetClip(const std::string& name);
    void Play(const std::string& name);

    /// From its start, whose pose is taken at once.
    void Play();

    /// Leaves the object in the clip's last pose.
    void Stop();
    bool IsPlaying() const { return m_playing != nullptr; }

    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnFrame() override;

private:
    void Start(const Clip* clip);
    void Pose(const Clip& clip, float fraction);

    const Clip* m_usual = nullptr;
    const Clip* m_playing = nullptr;
    float m_elapsed = 0;
};

} // namespace engine
