/*
 * Plays sound by mixing voices in software inside SDL_mixer's music hook. Play gets samples from
 * Load, which decodes on a separate thread, and wraps them in a MixedVoice that stays registered
 * with the Mixer for as long as it lives. SDL's audio thread enters at OnBuffer and goes through
 * Fill to each MixInto. The mixer's mutex guards the list of playbacks along with their settings
 * and positions.
 */
#include <algorithm>
#include <future>
#include <map>
#include <mutex>

#include <SDL_mixer.h>

#include "engine/sdl/Desktop.h"
#include "engine/sdl/Subsystem.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second one buffer lasts about 23 ms.
constexpr int kBufferFrames = 1024;

/// Music is decoded again when it is next played, rather than all tracks being kept.
constexpr std::uintmax_t kLargestKeptFile = 64 << 10;

/// Samples in the device's format. They are decoded on another thread, so that a track starts without a
/// hitch.
using Samples = std::shared_future<std::shared_ptr<Mix_Chunk>>;

/// What the game and the audio thread share.
struct Playback {
    Samples samples;
    VoiceSettings settings;
    // Counted in frames of the source, with a fraction, since a pitch such as 1.5 moves it by part
    // of a frame.
    double position = 0;

    // Adds to the interleaved output instead of replacing it. Called with the mixer's lock held.
    void MixInto(std::span<float> output) {
        // The audio thread must not wait for decoding. Until the samples are ready the voice is
        // silent and its position stays put, so no beginning is lost; a failed decode stays
        // silent.
        if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready || !samples.get())
            return;
        const auto* source = reinterpret_cast<const Sint16*>(samples.get()->abuf);
        // `alen` is in bytes and a stereo frame takes 4, so 400 bytes make 100 frames.
        const size_t frames = samples.get()->alen / (sizeof(Sint16) * kChannels);
        for (size_t at = 0; at < output.size() && frames > 0; at += kChannels, position += settings.pitch) {
            if (position >= frames && !settings.loop)
                return;
            // Keeps the fraction when looping: with 100 frames, 100.5 goes on at 0.5.
            position = position < frames ? position : std::fmod(position, frames);
            const auto frame = static_cast<size_t>(position);
            for (int channel = 0; channel < kChannels; ++channel) {
                const float a = source[frame * kChannels + channel];
                // The modulo keeps the read inside the samples at the last frame. Between
                // neighbours the value is interpolated: at position 2.25, 100 and 200 give 125
                // before the volume.
                const float b = source[(frame + 1) % frames * kChannels + channel];
                output[at + channel] +=
                    (a + (b - a) * static_cast<float>(position - frame)) * settings.volume;
            }
        }
    }
};

/// SDL_mixer's own channels have no pitch, so it only decodes, and the mixing is done here.
class Mixer {
public:
    // Keeps a pointer, so the playback must stay at the same address until Remove.
    void Add(Playback& playback) {
        const std::scoped_lock lock(m_mutex);
        m_playbacks.push_back(&playback);
    }

    // Waits for a buffer that is being filled, so once this returns the audio thread no longer
    // touches the playback.
    void Remove(Playback& playback) {
        const std::scoped_lock lock(m_mutex);
        std::erase(m_playbacks, &playback);
    }

    void Change(Playback& playback, const VoiceSettings& settings) {
        const std::scoped_lock lock(m_mutex);
        playback.settings = settings;
    }

    void Fill(std::span<Sint16> output) {
        const std::scoped_lock lock(m_mutex);
        // Summing in floats leaves room above 16 bits until the single clamp below: 30000 + 10000
        // ends at 32767 instead of wrapping round.
        m_sum.assign(output.size(), 0);
        for (Playback* playback : m_playbacks)
            playback->MixInto(m_sum);
        std::ranges::transform(m_sum, output.begin(), [](float sample) {
            return static_cast<Sint16>(std::clamp(sample, -32768.f, 32767.f));
        });
    }

private:
    std::mutex m_mutex;
    std::vector<Playback*> m_playbacks;
    std::vector<float> m_sum;
};

class MixedVoice final : public Voice {
public:
    MixedVoice(Mixer& mixer, Playback playback) : m_mixer(mixer), m_playback(std::move(playback)) {
        // Registers the member, as the parameter has been moved from.
        m_mixer.Add(m_playback);
    }
    ~MixedVoice() override { m_mixer.Remove(m_playback); }

    void Set(const VoiceSettings& settings) override { m_mixer.Change(m_playback, settings); }

private:
    Mixer& m_mixer;
    Playback m_playback;
};

class SdlAudio final : public AudioDevice {
public:
    SdlAudio() {
        // The final 0 allows no change of format, so SDL converts for the hardware and MixInto can
        // rely on 16-bit stereo.
        m_isOpen = m_audio.IsStarted() &&
                   Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
        if (m_isOpen)
            Mix_HookMusic(&SdlAudio::OnBuffer, &m_mixer);
    }

    ~SdlAudio() override {
        // Lets go of the kept samples while SDL_mixer is still open. Dropping the last reference
        // to a std::async future also waits for its thread.
        m_kept.clear();
        if (m_isOpen)
            Mix_CloseAudio();
    }

    bool IsOpen() const { return m_isOpen; }

    std::shared_ptr<Voice> Play(const std::filesystem::path& file, const VoiceSettings& settings) override {
        return std::make_shared<MixedVoice>(m_mixer, Playback{Load(file), settings});
    }

private:
    // Returns at once, with a future that may not be ready yet.
    Samples Load(const std::filesystem::path& file) {
        if (const auto kept = m_kept.find(file); kept != m_kept.end())
            return kept->second;
        // The path is captured by value, since the thread may outlast the caller's reference.
        const Samples samples = std::async(std::launch::async, [file] {
            Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
            return chunk ? std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk) : nullptr;
        });
        // It is the size on disk that counts, up to 65536 bytes. On an error file_size returns the
        // largest uintmax_t, so such a file is not kept.
        if (std::error_code error; std::filesystem::file_size(file, error) <= kLargestKeptFile)
            m_kept.emplace(file, samples);
        return samples;
    }

    static void OnBuffer(void* mixer, Uint8* bytes, int count) {
        // SDL counts bytes: 4096 of them are 2048 samples, or 1024 frames.
        static_cast<Mixer*>(mixer)->Fill({reinterpret_cast<Sint16*>(bytes), count / sizeof(Sint16)});
    }

    Subsystem m_audio{SDL_INIT_AUDIO};
    bool m_isOpen = false;
    Mixer m_mixer;
    std::map<std::filesystem::path, Samples> m_kept;
};

} // namespace

std::unique_ptr<AudioDevice> OpenAudio() {
    auto audio = std::make_unique<SdlAudio>();
    return audio->IsOpen() ? std::move(audio) : nullptr;
}

} // namespace engine
