#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip while its object is shown. It keeps the clip's time by itself, so the game behaves the same
/// with no audio device.
class AudioSource : public Component {
public:
    /// An Ogg Vorbis file under assets/sounds, such as "ui/Open.ogg". Throws DataError when there is none.
    void SetClip(const std::string& name);
    const std::string& GetClip() const { return m_clip; }

    float Volume() const { return m_settings.volume; }
    float Pitch() const { return m_settings.pitch; }
    bool Loops() const { return m_settings.loop; }
    void SetVolume(float volume); ///< kept from 0 to 1
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    /// From the start, unless it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    /// Plays a clip once on a source of its own, at `volume` times the effects' volume. The source is reused
    /// when the clip ends.
    static AudioSource& PlayEffect(const std::string& clip, float volume = 1, float pitch = 1);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);

    void OnFrame() override;
    void OnHide() override { Stop(); }

private:
    void Apply();

    std::string m_clip;
    VoiceSettings m_settings;
    float m_length = 0;
    float m_position = 0;
    bool m_playing = false;
    std::shared_ptr<Voice> m_voice;
};

} // namespace engine
