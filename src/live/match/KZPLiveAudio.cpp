/*
 * Plays and stops a match's sounds by indexing m_audioSrc with eSource; empty slots are skipped.
 */
#include "live/match/KZPLiveAudio.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveAudio, Component) {
    ENGINE_FIELDS(m_audioSrc, m_audioVolume);
}

void KZPLiveAudio::SetAudioVolume(float volume) {
    m_audioVolume = volume;
    for (const auto& source : m_audioSrc)
        if (source)
            source->SetVolume(volume);
}

void KZPLiveAudio::PlayAudioSource(eSource source, float fSubVol) {
    AudioSource* audio = m_audioSrc[Index(source)].Get();
    if (!audio)
        return;
    // Set before the playing check, so a repeated call adjusts a running sound without restarting
    // it. Base 0.5 with fSubVol 0.4 gives 0.3; a fraction above 1 gives silence.
    audio->SetVolume(std::max(0.f, m_audioVolume * (1 - fSubVol)));
    if (!audio->IsPlaying())
        audio->Play();
}

void KZPLiveAudio::StopAudioSource(eSource source) {
    if (AudioSource* audio = m_audioSrc[Index(source)].Get(); audio && audio->IsPlaying())
        audio->Stop();
}

} // namespace prxm2
