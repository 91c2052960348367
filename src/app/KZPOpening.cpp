/*
 * Shows the logo until three seconds pass or the player skips it, then loads the main scene behind
 * a progress bar. OnCreate hides both parts first, and OnShow starts the routine that shows them
 * in turn.
 */
#include "app/KZPOpening.h"

#include "core/KZPFile.h"
#include "core/KZPGlobal.h"
#include "core/scenes/KZPSceneManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {
namespace {

constexpr float kLogoSeconds = 3;

} // namespace

void KZPOpening::OnCreate() {
    for (const Ref<Object>& part : m_trmOpening)
        part->Hide();
    KZPGlobal::SetRatioResolution();
}

void KZPOpening::OnShow() {
    // A missing file reads as empty text and leaves the volume at 1. With "0,80,1" it becomes 0.8,
    // and a second field that is no number counts as 100.
    const std::vector<std::string> options = Split(KZPFile::Read("Option.inl").value_or(""), ',');
    if (options.size() >= 3)
        m_fVolume = static_cast<float>(TryParseInt(options[1]).value_or(100)) / 100;
    StartRoutine(IntroScene());
}

Routine KZPOpening::IntroScene() {
    ShowOnly(eOpening::Logo);
    bPlaying = true;
    // The flag is checked once a frame, so a click on skip ends the wait at the next check.
    for (float elapsed = 0; bPlaying && elapsed < kLogoSeconds; elapsed += Time::Delta())
        co_await NextFrame();
    ShowOnly(eOpening::Login);
    co_await KZPSceneManager::inst().LoadSceneAsync("Scene_Main", LoadMode::Single, m_sldDataLoading);
}

void KZPOpening::ShowOnly(eOpening part) {
    for (size_t index = 0; index < m_trmOpening.size(); ++index)
        m_trmOpening[index]->Show(index == Index(part));
}

ENGINE_COMPONENT(KZPOpening, Component) {
    ENGINE_FIELDS(m_trmOpening, m_sldDataLoading);
    ENGINE_HANDLERS(OnClickSkip);
}

} // namespace prxm2
