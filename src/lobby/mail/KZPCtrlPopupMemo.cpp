/*
 * Shows a list of memos as rows copied from a template. SetList opens the popup and leaves the
 * filling to a routine, which spreads it over two frames.
 */
#include "lobby/mail/KZPCtrlPopupMemo.h"

#include "engine/scene/Reflect.h"
#include "lobby/mail/KZPCtrlItemMemo.h"
#include "lobby/mail/KZPCtrlPopupEMail.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void KZPCtrlPopupMemo::OnCreate() {
    m_pfItem->Hide();
}

void KZPCtrlPopupMemo::SetList(const CMemoList& list) {
    OpenPopup(eBackground::Dimmed);
    // A routine still waiting from an earlier list is stopped first, or both would fill the rows.
    StopRoutines("OnSetList");
    StartRoutine(OnSetList(list), "OnSetList");
}

// The list is taken by value, since the routine goes on after the caller's list may be gone.
Routine KZPCtrlPopupMemo::OnSetList(CMemoList list) {
    m_ctrlList->DeleteAllItem();
    co_await NextFrame();
    m_ctrlList->Fill<KZPCtrlItemMemo>(*m_pfItem, list, eKZPMSGMemo::ID,
                                      [](KZPCtrlItemMemo& row, const CMemo& memo) { row.SetMemoData(memo); });
    m_ctrlList->RefreshAllItem();
}

void KZPCtrlPopupMemo::OnClickMemoDel(int idx) {
    if (m_ctrlList->GetListItem(idx))
        m_ctrlList->HideListItem(idx);
}

void KZPCtrlPopupMemo::OnClickSend() {
    // -1 leaves the recipient to be typed.
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEMail>(eCtrl::PopupMemoSend).SetPopup(-1, "");
}

ENGINE_COMPONENT(KZPCtrlPopupMemo, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlList, m_pfItem);
    ENGINE_HANDLERS(OnClickMemoDel, OnClickMemoGet, OnClickSend);
}

} // namespace prxm2
