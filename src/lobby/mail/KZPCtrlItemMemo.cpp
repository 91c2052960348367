/*
 * Fills one memo row: the time and the sender become text, and both buttons get the memo's ID as
 * their parameter.
 */
#include "lobby/mail/KZPCtrlItemMemo.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {

void KZPCtrlItemMemo::SetMemoData(const CMemo& memo) {
    using enum eKZPMSGMemo;
    m_lblContent1->SetText(memo.Text(RegTime));
    // The grey dash stands before the sender's name, or after it when the language is aligned to
    // the right.
    const char* pattern =
        KZPDataManager::IsAlignRight() ? "[FF602b]{0}[-] [999999]-[-]" : "[999999]-[-] [FF602b]{0}[-]";
    m_lblContent2->SetText(Format(pattern, memo.Text(SendUserName)));
    for (const Ref<Button>& button : {m_btnGet, m_btnDel}) {
        if (auto* message = button->GetObject().Get<KZPButtonMessage>())
            message->parameter = memo.Int(ID);
    }
}

ENGINE_COMPONENT(KZPCtrlItemMemo, KZPCtrl) {
    ENGINE_FIELDS(m_lblContent1, m_lblContent2, m_btnGet, m_btnDel);
}

} // namespace prxm2
