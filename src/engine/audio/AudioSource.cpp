/*
 * Plays clips by a clock of its own: SetClip takes the length from the file, OnFrame moves the
 * position on by real time multiplied by pitch, and a voice, if there is a device, is only told
 * the settings. A clip has to be set before Play, which does nothing while the length is 0.
 * Effects share a pool of sources held in the run state, and one is free again once its clock has
 * stopped it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Sounds {
    StringMap<float> lengths;
    std::vector<Ref<AudioSource>> effects;
    float effectsVolume = 1;
};

std::filesystem::path FileOf(const std::string& clip) {
    return AssetPath("sounds/" + clip);
}

// Bytes past the end count as zero, so a cut-off file cannot cause a read out of range. The bytes
// 44 AC 00 00 give 0xAC44, or 44100.
std::uint32_t LittleEndianAt(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t index = 0; index < 4 && at + index < bytes.size(); ++index)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + index])} << (8 * index);
    return value;
}

/// The first header holds the sample rate, and the last page the number of samples, so nothing is decoded.
float ReadLength(const std::string& clip) {
    const std::string bytes = ReadFile(FileOf(clip)).value_or("");
    const size_t header = bytes.find("\x01vorbis");
    const size_t lastPage = bytes.rfind("OggS");
    // The rate follows the 7 bytes of the marker, a 4-byte version and a 1-byte channel count,
    // hence 12.
    const std::uint32_t rate = header == bytes.npos ? 0 : LittleEndianAt(bytes, header + 12);
    if (rate == 0 || lastPage == bytes.npos)
        ThrowBadValue(clip, "a sound");
    // The sample count starts 6 bytes into a page, and its low four bytes are read: 441000 samples
    // at 44100 a second last 10 seconds.
    return static_cast<float>(LittleEndianAt(bytes, lastPage + 6)) / rate;
}

} // namespace

void AudioSource::SetClip(const std::string& name) {
    StringMap<float>& lengths = RunState<Sounds>().lengths;
    // Read before Stop, so that a clip that throws leaves the source as it was.
    if (!lengths.contains(name))
        lengths.emplace(name, ReadLength(name));
    Stop();
    m_clip = name;
    m_length = lengths[name];
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0; SetPitch does likewise with its
    // lower limit.
    m_settings.volume = volume > 0 ? std::min(volume, 1.f) : 0;
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    m_settings.pitch = pitch > 0.1f ? std::min(pitch, 4.f) : 0.1f;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    m_settings.loop = loop;
    Apply();
}

void AudioSource::Apply() {
    if (m_voice)
        m_voice->Set(m_settings);
}

void AudioSource::Play() {
    if (m_playing || m_length <= 0 || !IsShown())
        return;
    m_playing = true;
    m_position = 0;
    if (AudioDevice* device = Engine::Audio())
        m_voice = device->Play(FileOf(m_clip), m_settings);
}

void AudioSource::Stop() {
    m_playing = false;
    m_voice.reset();
}

// The voice runs a little behind this clock, so it is left to end by itself.
void AudioSource::OnFrame() {
    if (!m_playing)
        return;
    m_position += Time::RealDelta() * m_settings.pitch;
    // Keeps the overshoot, so 2.5 in a clip of 2 seconds becomes 0.5, and a looping source never
    // meets the end test below.
    if (m_settings.loop)
        m_position = std::fmod(m_position, m_length);
    m_playing = m_position < m_length;
}

AudioSource& AudioSource::PlayEffect(const std::string& clip, float volume, float pitch) {
    auto& effects = RunState<Sounds>().effects;
    auto idle = std::ranges::find_if(effects,
                                     [](const Ref<AudioSource>& each) { return each && !each->IsPlaying(); });
    // The iterator is taken again from emplace, since growing the vector invalidates the old one.
    if (idle == effects.end())
        idle = effects.emplace(idle, Scenes::Persistent().Add<AudioSource>());
    AudioSource& source = **idle;
    source.SetClip(clip);
    // The effects' volume is applied here once, so changing it later does not touch effects
    // already playing.
    source.SetVolume(volume * EffectsVolume());
    source.SetPitch(pitch);
    source.SetLoop(false);
    source.Play();
    return source;
}

float AudioSource::EffectsVolume() {
    return RunState<Sounds>().effectsVolume;
}

void AudioSource::SetEffectsVolume(float volume) {
    RunState<Sounds>().effectsVolume = volume;
}

ENGINE_COMPONENT(AudioSource, Component) {
    type.Property<&AudioSource::SetClip>("clip");
    type.Property<&AudioSource::SetVolume>("volume");
    type.Property<&AudioSource::SetPitch>("pitch");
    type.Property<&AudioSource::SetLoop>("loop");
}

} // namespace engine
