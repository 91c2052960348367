/*
 * Keeps the trail of screens behind the back button, and the title beside it. UpdateBackButton
 * takes the new screen and records the one just left, and Back returns to the newest entry. At
 * Home a click asks whether to quit instead, and the answer arrives in OnPopupOK with the handle
 * of the question.
 */
#include "ui/KZPCtrlBackButton.h"

#include "core/KZPDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kQuitQuestion = 2;

} // namespace

void KZPCtrlBackButton::UpdateBackButton(eKZPPanel screen) {
    using enum eKZPPanel;
    m_bActive = screen > Home && screen != LivePrevious && screen != Live;
    // Home is already the first entry, so leaving it pushes nothing: going from Home to Club keeps
    // {Home}, and on to Squad gives {Home, Club}.
    if (screen <= Home)
        m_listHistory = {Home};
    else if (m_bPushHistory && screen != Live && m_eOldPanel > Home)
        m_listHistory.push_back(m_eOldPanel);
    m_btnBack->Show(screen != Home);
    m_rootTitle->Show(screen != Home);
    m_bPushHistory = true;
    m_eOldPanel = screen;
    UpdateTitle();
}

void KZPCtrlBackButton::UpdateTitle() {
    const KZPPanel* panel = KZPPanelManager::inst().GetPanel(m_eOldPanel);
    m_lblTitle->SetText(
        panel && !panel->m_nameKey.empty() ? KZPDataManager::GetString("label", panel->m_nameKey) : "");
}

void KZPCtrlBackButton::Back() {
    KZPPanelManager::inst().SetCurPanel(m_listHistory.back());
    // The first entry stays, so that back() still finds one at the next call.
    if (m_listHistory.size() > 1)
        m_listHistory.pop_back();
    // Keeps the next UpdateBackButton from pushing the screen that Back leaves, which would make
    // two screens lead back to each other. That call sets the flag again.
    m_bPushHistory = false;
}

void KZPCtrlBackButton::OnClickBack() {
    if (KZPPanelManager::inst().IsVaildPanel(eKZPPanel::Home))
        KZPCtrlManager::inst().ActivePopup(kQuitQuestion, &GetObject(), ePopupType::Confirm,
                                           KZPDataManager::GetPopupMessage("endGameOK"));
    else
        Back();
}

void KZPCtrlBackButton::OnPopupOK(int handle) {
    if (handle == kQuitQuestion)
        Engine::Quit();
}

ENGINE_COMPONENT(KZPCtrlBackButton, KZPCtrl) {
    ENGINE_FIELDS(m_btnBack, m_rootTitle, m_lblTitle);
    ENGINE_HANDLERS(OnClickBack, OnPopupOK, UpdateTitle);
}

} // namespace prxm2
