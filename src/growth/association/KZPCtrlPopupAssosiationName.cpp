/*
 * Takes a name, and Apply closes the popup only once it is valid and the chat filter leaves it
 * unchanged. Found, invite and rename share this path; rename adds a check of the fund.
 */
#include "growth/association/KZPCtrlPopupAssosiationName.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"

namespace prxm2 {

void KZPCtrlPopupAssosiationName::SetPopup() {
    m_inpName->SetValue("");
    OpenPopup();
}

void KZPCtrlPopupAssosiationName::OnClickApply() {
    const std::string name = m_inpName->Value();
    // An invalid name leaves the popup open with its text untouched.
    if (!KZPGlobal::IsValidString(name, /*isName*/ true, /*isCard*/ false))
        return;
    const std::string filtered = KZPDataManager::inst().ChatFiltering(name);
    // The popup stays open, and the next Apply checks the filtered text afresh.
    if (filtered != name) {
        m_inpName->SetValue(filtered);
        Toasts::Post(KZPDataManager::GetClientMessage(1));
        return;
    }
    OnClickExit();
}

void KZPCtrlPopupAssosiationChangeName::SetPopup(int fund) {
    // The overload without arguments clears the input and opens the popup before the button is
    // set.
    SetPopup();
    m_btnApply->SetEnabled(fund >= AssociationRules::kRenameFund);
}

void KZPCtrlPopupAssosiationChangeName::OnClickExit() {
    m_inpName->SetValue("");
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationName, KZPCtrlPopup) {
    ENGINE_FIELDS(m_inpName, m_btnApply);
    ENGINE_HANDLERS(OnClickApply);
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationFound, KZPCtrlPopupAssosiationName) {}
ENGINE_COMPONENT(KZPCtrlPopupAssosiationInvite, KZPCtrlPopupAssosiationName) {}
ENGINE_COMPONENT(KZPCtrlPopupAssosiationChangeName, KZPCtrlPopupAssosiationName) {}

} // namespace prxm2
