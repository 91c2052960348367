/*
 * Shows one memo and passes the user's answer on to two other popups. SetPopup copies the memo's
 * ID, club and sender into members, because the clicks come later and no longer have the record.
 */
#include "lobby/mail/KZPCtrlPopupEMailRead.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/mail/KZPCtrlPopupEMail.h"
#include "lobby/mail/KZPCtrlPopupMemo.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void KZPCtrlPopupEMailRead::SetPopup(const CMemoDetail& memo) {
    using enum eKZPMSGMemoDetail;
    m_iMemoID = memo.Int(ID);
    m_iClubID = memo.Int(ClubID);
    m_szSendName = memo.Text(SendUserName);
    m_lblSender->SetText(m_szSendName);
    m_lblNumbers->SetText(Format(KZPDataManager::GetString("label", "memoNumbers"), m_iClubID, m_iMemoID));
    m_lblText->SetText(memo.Text(Text));
    OpenPopup();
}

void KZPCtrlPopupEMailRead::OnClickReply() {
    // The stored club ID picks the recipient in the memo form, which would take 0 as everyone and
    // -1 as a name still to be typed.
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEMail>(eCtrl::PopupMemoSend).SetPopup(m_iClubID, m_szSendName);
    OnClickExit();
}

void KZPCtrlPopupEMailRead::OnClickDelete() {
    // The memo list does the deleting, by the memo's ID.
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMemo>(eCtrl::PopupMemoList).OnClickMemoDel(m_iMemoID);
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupEMailRead, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblSender, m_lblNumbers, m_lblText);
    ENGINE_HANDLERS(OnClickReply, OnClickDelete);
}

} // namespace prxm2
