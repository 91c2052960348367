#pragma once

#include <array>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumName.h"

namespace prxm2 {

enum class eKZPBGM {
    RANDOM,
    NONE,
    VICTORY,
    DEFEAT,
    MATCHPREV,
    DUMMY1,
    DUMMY2,
    DUMMY3,
    BGM0,
    BGM1,
    BGM2,
    END
};

/// Each but None is a file of that name under assets/sounds/ui.
enum class eKZPAudioClip {
    // clang-format off
    None, GetStart, GetEnd, Success, Fail, Progress, Grade1, Grade2, Grade3, Grade4, Grade5,
    Base, Open, Pang, Appear, Inter, Outer, Button1, Button2,
    // clang-format on
};

/// The music, one track at a time with a cross-fade, and the sounds of the interface.
class KZPAudioManager : public Singleton<KZPAudioManager> {
public:
    std::array<Ref<AudioSource>, Index(eKZPBGM::END)> m_audioBGM;
    eKZPBGM m_eCurBGM = eKZPBGM::NONE;
    Ref<AudioSource> m_curBGM;  ///< fading in or playing
    Ref<AudioSource> m_prevBGM; ///< fading out

    /// Chooses the music. RANDOM lets a playing track go on, and then takes the general tracks in turn.
    void UpdateBGM(eKZPBGM eCurBGM);

    /// Starts a change to that track now; for RANDOM, to the next general one.
    void OnShuffleBGM(eKZPBGM eBGM);

    void SetVolumeTotal(float volume);
    void SetVolumeBGM(float volume);
    void SetVolumeEffect(float volume);

    /// Mutes the music for a while, without touching the user's setting.
    void SetBGMEnable(bool bEnable);
    bool IsBGMEnable() const { return !m_bMuted; }

    /// Null when nothing is played.
    AudioSource* PlayAudioClip(eKZPAudioClip eAudioClip, float volume = 1, float pitch = 1);

    void OnCreate() override { ApplyVolumes(); }
    void OnFrame() override;

private:
    float MusicVolume() const;
    void ApplyVolumes();
    void Fade();

    bool m_bChangeBGM = false;
    bool m_bMuted = false;
    float m_fBGMTimeOut = 0;
    int iSuffleCount = 0;
};

} // namespace prxm2
