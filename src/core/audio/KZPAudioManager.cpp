/*
 * Plays one music track at a time and fades between two. UpdateBGM records the choice and
 * OnShuffleBGM swaps the tracks, but the volumes move only in Fade, which OnFrame runs while
 * m_bChangeBGM is set. The volume settings live in the data manager, and the mute is a separate
 * flag that MusicVolume adds to them.
 */
#include "core/audio/KZPAudioManager.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {
namespace {

// At this rate a fade between silence and full volume takes two seconds.
constexpr float fChangeTime = 0.5f; ///< volume a second
constexpr float kLongestLoop = 240;
constexpr int kGeneralTracks = 3;

} // namespace

void KZPAudioManager::UpdateBGM(eKZPBGM eCurBGM) {
    if (eCurBGM == std::exchange(m_eCurBGM, eCurBGM))
        return;
    // RANDOM starts a track only when there is none, and a fixed choice only when its track is not
    // already the current one.
    if (eCurBGM == eKZPBGM::RANDOM ? !m_curBGM : m_curBGM != m_audioBGM.at(Index(eCurBGM)))
        OnShuffleBGM(eCurBGM);
}

void KZPAudioManager::OnShuffleBGM(eKZPBGM eBGM) {
    size_t track = Index(eBGM);
    // The count before the step picks the track, so the turns run BGM0, BGM1, BGM2 and then BGM0
    // again.
    if (eBGM == eKZPBGM::RANDOM)
        track = Index(eKZPBGM::BGM0) + std::exchange(iSuffleCount, (iSuffleCount + 1) % kGeneralTracks);
    // Only one track can fade out. One still fading from an earlier change is cut off here, before
    // its handle is overwritten, or it would play on with nothing left to stop it.
    if (m_prevBGM) {
        m_prevBGM->SetVolume(0);
        m_prevBGM->Stop();
    }
    m_prevBGM = std::exchange(m_curBGM, m_audioBGM.at(track));
    // A track cannot fade into itself.
    if (m_prevBGM == m_curBGM)
        m_prevBGM = nullptr;
    if (m_curBGM) {
        m_curBGM->Stop();
        // The track starts silent, and Fade raises it from there.
        m_curBGM->SetVolume(0);
        m_curBGM->Play();
    }
    m_bChangeBGM = true;
}

// A fixed choice stays as it is: its loop goes on, and a fanfare that has ended is not played again.
void KZPAudioManager::OnFrame() {
    if (m_curBGM && m_eCurBGM == eKZPBGM::RANDOM &&
        (!m_curBGM->IsPlaying() || (m_curBGM->Loops() && m_fBGMTimeOut > kLongestLoop)))
        OnShuffleBGM(m_eCurBGM);
    m_fBGMTimeOut += Time::Delta();
    if (m_bChangeBGM)
        Fade();
}

void KZPAudioManager::Fade() {
    const float step = fChangeTime * Time::Delta();
    // The clock stays at zero during a change, so the time limit of a loop counts from the end of
    // its fade.
    m_fBGMTimeOut = 0;
    if (m_prevBGM) {
        m_prevBGM->SetVolume(m_prevBGM->Volume() - step);
        if (m_prevBGM->Volume() <= 0)
            std::exchange(m_prevBGM, nullptr)->Stop();
    }
    if (!m_curBGM)
        return;
    m_curBGM->SetVolume(std::min(m_curBGM->Volume() + step, MusicVolume()));
    // The change lasts until the old track is gone and the new one has reached its target. While
    // muted that target is 0, so the new track has nothing to wait for.
    m_bChangeBGM = m_prevBGM || m_curBGM->Volume() < MusicVolume();
}

float KZPAudioManager::MusicVolume() const {
    const KZPDataManager& data = KZPDataManager::inst();
    return m_bMuted ? 0 : std::clamp(data.m_fVolumeTotal * data.m_fVolumeBGM, 0.f, 1.f);
}

void KZPAudioManager::ApplyVolumes() {
    const KZPDataManager& data = KZPDataManager::inst();
    if (m_curBGM)
        m_curBGM->SetVolume(MusicVolume());
    AudioSource::SetEffectsVolume(data.m_fVolumeTotal * data.m_fVolumeEffect);
}

void KZPAudioManager::SetVolumeTotal(float volume) {
    KZPDataManager::inst().m_fVolumeTotal = volume;
    ApplyVolumes();
}

void KZPAudioManager::SetVolumeBGM(float volume) {
    KZPDataManager::inst().m_fVolumeBGM = volume;
    ApplyVolumes();
}

void KZPAudioManager::SetVolumeEffect(float volume) {
    KZPDataManager& data = KZPDataManager::inst();
    data.m_fVolumeEffect = volume;
    AudioSource::SetEffectsVolume(data.m_fVolumeTotal * volume);
}

void KZPAudioManager::SetBGMEnable(bool bEnable) {
    m_bMuted = !bEnable;
    ApplyVolumes();
}

AudioSource* KZPAudioManager::PlayAudioClip(eKZPAudioClip eAudioClip, float volume, float pitch) {
    const std::string name(EnumName(eAudioClip));
    // A value without a name would give no file name, so it is treated like None. Button1 plays
    // ui/Button1.ogg.
    if (eAudioClip == eKZPAudioClip::None || name.empty())
        return nullptr;
    return &AudioSource::PlayEffect("ui/" + name + ".ogg", volume, pitch);
}

ENGINE_COMPONENT(KZPAudioManager, Component) {
    ENGINE_FIELDS(m_audioBGM);
}

} // namespace prxm2
