/*
 * Turns a request for a screen into a switch, which OnFrame makes when m_eCurPanel and
 * m_ePrevPanel differ. Switch hides the registered screens, shows the requested one, and then
 * brings controls, music and camera into line with it. The back key is handled before the two are
 * compared, so a screen requested by it is shown in the same frame.
 */
#include "ui/KZPPanelManager.h"

#include "core/KZPGlobal.h"
#include "core/effects/KZPEffectManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/KZPCtrlManager.h"
#include "ui/Roles.h"

namespace prxm2 {

void KZPPanelManager::OnCreate() {
    // Nothing counts as shown yet, so the first OnFrame switches to this screen.
    m_eCurPanel = eKZPPanel::Login;
    KZPGlobal::SetRatioResolution();
}

void KZPPanelManager::ReserveUpdatePanel() const {
    if (KZPPanel* panel = GetPanel(m_eCurPanel))
        panel->m_bUpdatePanel = true;
    KZPCtrlManager::inst().UpdateVisible();
}

void KZPPanelManager::OnClickHelp(int stage) {
    if (beginTutorial)
        StartRoutine(beginTutorial(stage));
}

void KZPPanelManager::OnFrame() {
    if (isClubDirty && isClubDirty())
        ReserveUpdatePanel();
    if (Input::WasKeyReleased(Key::Escape) && KZPCtrlManager::inst().IsEnableBack())
        HandleBackKey();
    if (m_eCurPanel != m_ePrevPanel)
        Switch();
}

void KZPPanelManager::HandleBackKey() const {
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    // An active back button takes the key. Otherwise it gives up a match, but only while Live is
    // shown and no other screen has been requested.
    if (controls.IsActive(eCtrl::BackButton))
        controls.GetCtrl<KZPCtrlBackButton>(eCtrl::BackButton).OnClickBack();
    else if (auto* match = GetEnablePanel<MatchInPlay>(eKZPPanel::Live);
             match && IsVaildPanel(eKZPPanel::Live))
        match->MatchGiveup();
}

void KZPPanelManager::Switch() {
    // A screen may request another while it is being shown, and that request must still be seen next frame.
    const eKZPPanel requested = m_eCurPanel;
    KZPPanel* panel = GetPanel(requested);
    if (!panel) {
        // The request is taken back before the throw, or the same error would come again in every
        // frame.
        m_eCurPanel = m_ePrevPanel;
        throw DataError("there is no such screen as " + std::string(EnumName(requested)));
    }
    for (const Ref<KZPPanel>& each : m_pnlList) {
        if (each)
            each->Hide();
    }
    // Done before Show, so that effects started by the new screen as it appears are not turned off
    // with the old ones.
    KZPEffectManager::inst().DisableEffectAll();
    panel->Show();
    m_ePrevPanel = requested;
    KZPCtrlManager::inst().UpdateCtrl(requested);
    KZPAudioManager::inst().UpdateBGM(panel->m_BGM);
    if (setTweenCamera && requested != eKZPPanel::Home && requested != eKZPPanel::Live)
        setTweenCamera(panel->m_CamTween);
}

ENGINE_COMPONENT(KZPPanelManager, Component) {
    ENGINE_HANDLERS(SetCurPanel, OnClickHelp);
}

} // namespace prxm2
