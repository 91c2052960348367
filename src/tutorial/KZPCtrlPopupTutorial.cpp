#include "tutorial/KZPCtrlPopupTutorial.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// Taps on next closer together than this count once.
constexpr float kNextInterval = 0.3f;

bool IsLiveScreen(eKZPPanel screen) {
    return screen == eKZPPanel::LivePrevious || screen == eKZPPanel::Live;
}

} // namespace

void KZPCtrlPopupTutorial::OnCreate() {
    for (Object* child : GetObject().Children())
        child->Hide();
}

void KZPCtrlPopupTutorial::OnShow() {
    ShowOwnSkip(true);
}

void KZPCtrlPopupTutorial::ShowOwnSkip(bool show) {
    if (m_btnSkip)
        m_btnSkip->Show(show && !IsLiveScreen(KZPPanelManager::inst().m_eCurPanel));
}

void KZPCtrlPopupTutorial::OnFrame() {
    m_fUpdateTime += Time::Delta();
}

KZPCtrlTutorial* KZPCtrlPopupTutorial::FindOverlay(const std::string& name) const {
    Object* child = GetObject().FindChild(name);
    return child ? child->Get<KZPCtrlTutorial>() : nullptr;
}

bool KZPCtrlPopupTutorial::SetEnable(const std::string& strName, bool bEnable) {
    if (m_initCollider)
        m_initCollider->Hide();
    GetObject().Show(bEnable);
    KZPCtrlTutorial* overlay = FindOverlay(strName);
    if (!overlay)
        return bEnable; // counts as shown, and waits for whoever moves the stage on
    if (!overlay->GetObject().IsShown()) {
        const bool elsewhere = overlay->m_eActivePanel != KZPPanelManager::inst().m_eCurPanel;
        if (bEnable && elsewhere && overlay->m_eType != eCtrlTutorialType::Sub) {
            ShowOwnSkip(true);
            return false; // asked again each frame until the user reaches its screen
        }
        overlay->SetEnable(bEnable);
        // A shown step has a skip button of its own beside its text, where it covers nothing it points at.
        ShowOwnSkip(!bEnable);
    }
    if (!bEnable)
        return false;
    if (overlay->m_eType != eCtrlTutorialType::Timeout)
        return true;
    if (overlay->GetEndTime() <= Time::Now())
        KZPTutorialManager::inst().AddStep();
    return false;
}

void KZPCtrlPopupTutorial::OnClickAddStep() {
    if (m_fUpdateTime < kNextInterval)
        return;
    KZPTutorialManager::inst().AddStep();
    m_fUpdateTime = 0;
}

void KZPCtrlPopupTutorial::OnClickSkip() {
    KZPTutorialManager::inst().Skip();
}

void KZPCtrlPopupTutorial::OnClickBaseSkip() {
    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
    const bool wasBasic = tutorial.IsProgress(eTutorialStage::Basic);
    tutorial.BaseSkip();
    if (wasBasic)
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
}

void KZPCtrlPopupTutorial::OnClickExit() {
    if (m_initCollider)
        m_initCollider->Show();
    GetObject().Hide();
    KZPTutorialManager::inst().Skip();
}

ENGINE_COMPONENT(KZPCtrlPopupTutorial, KZPCtrl) {
    ENGINE_FIELDS(m_initCollider, m_btnSkip);
    ENGINE_HANDLERS(OnClickAddStep, OnClickSkip, OnClickBaseSkip, OnClickExit);
}

} // namespace prxm2
