#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace prxm2 {

/// The whistles and the crowd of a match, one source each, all at one base volume.
class KZPLiveAudio : public Component {
public:
    enum class eSource {
        WhistleShot,
        WhistleLong,
        WhistleTwo,
        CrowdBG1_Shot,
        CrowdBG2_Long,
        CrowdGoal,
        CrowdJeer,
        CrowdBG2_Long_Clone,
        Num
    };

    std::array<Ref<AudioSource>, 8> m_audioSrc;
    float m_audioVolume = 1;

    void SetAudioVolume(float volume);

    /// Plays it at the base volume lowered by that fraction, unless it is playing already.
    void PlayAudioSource(eSource source, float fSubVol = 0);
    void StopAudioSource(eSource source);
};

} // namespace prxm2
