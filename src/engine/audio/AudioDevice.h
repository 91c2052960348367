#pragma once

#include <filesystem>
#include <memory>

namespace engine {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// One sound being played. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Set(const VoiceSettings& settings) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts an Ogg Vorbis file from its beginning. The voice must not outlive the device.
    virtual std::shared_ptr<Voice> Play(const std::filesystem::path& file, const VoiceSettings& settings) = 0;
};

} // namespace engine
