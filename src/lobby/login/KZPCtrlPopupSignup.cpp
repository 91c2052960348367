/*
 * Asks for agreement to two texts before the login. The agree button starts disabled and follows
 * the two check boxes; agreeing lets the login panel show its buttons, and leaving quits the
 * program.
 */
#include "lobby/login/KZPCtrlPopupSignup.h"

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "lobby/login/KZPPanelLogin.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"
#include "ui/Roles.h"

namespace prxm2 {

void KZPCtrlPopupSignup::SetPopup() {
    m_btnAgree->SetEnabled(false);
    OpenPopup();
}

void KZPCtrlPopupSignup::OnClickExit() {
    Engine::Quit();
}

void KZPCtrlPopupSignup::OnClickCheckBox() {
    // Computed anew from both boxes, so clearing one disables the button again.
    m_btnAgree->SetEnabled(m_chkButton[0]->Value() && m_chkButton[1]->Value());
}

void KZPCtrlPopupSignup::OnClickView(int page) {
    KZPCtrlManager::inst().GetCtrl<SignupPages>(eCtrl::PopupWebView).OpenSignupPage(page);
}

void KZPCtrlPopupSignup::OnClickAgree() {
    // Without an enabled login panel the popup just closes.
    if (auto* login = KZPPanelManager::inst().GetEnablePanel<KZPPanelLogin>(eKZPPanel::Login))
        login->SetLoginDialog();
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupSignup, KZPCtrl) {
    ENGINE_FIELDS(m_btnAgree, m_chkButton);
    ENGINE_HANDLERS(OnClickCheckBox, OnClickView, OnClickAgree, OnClickDone);
}

} // namespace prxm2
