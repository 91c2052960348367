/*
 * Prepares the memo form for a typed recipient, for everyone or for one club, and empties it again
 * when it is hidden.
 */
#include "lobby/mail/KZPCtrlPopupEMail.h"

#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kTypedRecipient = -1;
constexpr int kEveryone = 0;

} // namespace

void KZPCtrlPopupEMail::SetPopup(int targetID, const std::string& targetName) {
    OpenPopup(eBackground::Dimmed);
    const bool isTyped = targetID == kTypedRecipient;
    // A typed recipient leaves the field as it is, so it starts empty only because OnHide cleared
    // the last name. In the other cases the field is filled and locked.
    if (!isTyped)
        m_inpTarget->SetValue(targetID == kEveryone ? std::string("모두에게") : targetName);
    m_inpTarget->SetEnabled(isTyped);
}

void KZPCtrlPopupEMail::OnClickSend() {
    if (m_inpContent->Value().empty())
        Toasts::Post(KZPDataManager::GetString("label", "memoContent"));
}

void KZPCtrlPopupEMail::OnHide() {
    m_inpTarget->SetValue("");
    m_inpContent->SetValue("");
}

ENGINE_COMPONENT(KZPCtrlPopupEMail, KZPCtrlPopup) {
    ENGINE_FIELDS(m_inpTarget, m_inpContent);
    ENGINE_HANDLERS(OnClickSend);
}

} // namespace prxm2
