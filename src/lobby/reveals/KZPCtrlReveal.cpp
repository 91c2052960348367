/*
 * Runs the shared life of a reveal: Begin clears the last run, opens the popup and starts the
 * derived class's scene with a watcher behind it. OnShow and OnHide switch the music around it.
 */
#include "lobby/reveals/KZPCtrlReveal.h"

#include "core/audio/KZPAudioManager.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// The scene and its watcher both run under this name, so one StopRoutines call ends the two
// together and an old watcher cannot show the skip text over a new reveal.
constexpr const char* kScene = "BeginEffectScene";

bool IsAnotherRevealShown(const KZPCtrlReveal& self) {
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    for (const eCtrl id : {eCtrl::PopupCardGet, eCtrl::PopupEventBox3D}) {
        const KZPCtrl* other = controls.FindCtrl(id);
        if (other && other != &self && other->GetObject().IsShown())
            return true;
    }
    return false;
}

} // namespace

void KZPCtrlReveal::OnShow() {
    KZPCtrl::OnShow();
    KZPAudioManager::inst().SetBGMEnable(false);
}

void KZPCtrlReveal::OnHide() {
    EndEffects();
    KZPCtrlManager::inst().ReleaseCollider(GetObject());
    if (!IsAnotherRevealShown(*this))
        KZPAudioManager::inst().SetBGMEnable(true);
}

void KZPCtrlReveal::Begin(Routine scene) {
    StopRoutines(kScene);
    EndEffects();
    OpenPopup();
    StartRoutine(OfferSkipAfter(StartRoutine(std::move(scene), kScene)), kScene);
}

// A sequence that bad data ended early never reaches its skip text, and the player would be shut in.
Routine KZPCtrlReveal::OfferSkipAfter(RoutineHandle scene) {
    // After a scene that ran to its end the text is already showing, and this changes nothing.
    co_await scene;
    m_lblSkip->GetObject().Show();
}

void KZPCtrlReveal::EndEffects() {
    m_effectStart->EndEffect();
}

ENGINE_COMPONENT(KZPCtrlReveal, KZPCtrl) {
    ENGINE_FIELDS(m_trmContent, m_lblSkip, m_effectStart);
}

} // namespace prxm2
