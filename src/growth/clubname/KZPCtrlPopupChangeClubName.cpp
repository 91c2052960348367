/*
 * Checks a typed club name on the device and sends it only if the chat filter leaves it unchanged.
 * The success reply then calls OnSuccessChangeClubName, which posts a toast and closes the popup.
 */
#include "growth/clubname/KZPCtrlPopupChangeClubName.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void KZPCtrlPopupChangeClubName::SetPopup() {
    m_inpClubName->SetValue("");
    OpenPopup();
}

void KZPCtrlPopupChangeClubName::OnClickApply() {
    const std::string name = m_inpClubName->Value();
    if (!KZPGlobal::IsValidString(name, /*isName*/ true, /*isCard*/ false))
        return;
    // The filtered text replaces the input even when nothing is sent, so the user sees what was
    // altered and can apply again.
    const std::string filtered = KZPDataManager::inst().ChatFiltering(name);
    m_inpClubName->SetValue(filtered);
    if (filtered == name)
        KZPWebServer::inst().RequestChangeClubName(name);
    else
        Toasts::Post(KZPDataManager::GetClientMessage(1));
}

void KZPCtrlPopupChangeClubName::OnSuccessChangeClubName() {
    Toasts::Post(KZPDataManager::GetClientMessage("save"));
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupChangeClubName, KZPCtrlPopup) {
    ENGINE_FIELDS(m_inpClubName);
    ENGINE_HANDLERS(OnClickApply);
}

} // namespace prxm2
