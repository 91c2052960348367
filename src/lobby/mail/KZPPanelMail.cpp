/*
 * Runs the mailbox screen: it asks the server for the list, turns the reply into rows, and sends
 * receive and delete requests one at a time. A click passes through the local checks in Receive or
 * through a question box; then the request goes out and `m_Msg` is taken with the mail's ID.
 * OnSuccessMail finds the row again by that ID, shows what arrived, removes the row and frees the
 * guard. Get-all is a routine that sends its mails through Receive too, waiting for the guard
 * between requests.
 */
#include "lobby/mail/KZPPanelMail.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/mail/KZPCtrlItemMail.h"
#include "lobby/mail/KZPCtrlPopupMemo.h"
#include "net/KZPWebServer.h"
#include "net/ReceivedCard.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// The first two are results that OnSuccessMail treats in their own way; the third is the number of
// a client message.
constexpr int kExpired = 1;
constexpr int kInventoryFull = 1301;
constexpr int kReceiveToast = 31;

/// The association notices that ask to be confirmed, by title, and whether they offer a Cancel.
struct Notice {
    int title;
    std::string_view key;
    bool cancels;
};
// A notice whose title is not listed here opens no box. Title 160 offers OK and Cancel, title 161
// only OK.
constexpr Notice kNotices[] = {
    {160, "assosiationMailInvite", true},
    {161, "assosiationMailRelease", false},
    {162, "assosiationMailClosure", false},
    {163, "assosiationMailJoin", true},
};

void ToastReceived(const std::string& sender, const std::string& what) {
    Toasts::Post(Format(KZPDataManager::GetClientMessage(kReceiveToast), sender, what));
}

} // namespace

void KZPPanelMail::OnCreate() {
    KZPPanel::OnCreate();
    m_pfItem->Hide();
}

void KZPPanelMail::OnHide() {
    m_ctrlList->DeleteAllItem();
    // A fresh guard keeps a request left unanswered from blocking the mailbox when it is shown
    // again.
    m_Msg = {};
    bIsDelete = false;
    m_bLockControls = false;
    m_iFailCount = 0;
}

void KZPPanelMail::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    RequestList();
    InitToggle();
    ShowOrder();
    // The count waits for the list.
    m_lblCount->SetText("");
    // UpdateControls enables the button again once the list has been filled and has rows.
    m_btnGetAll->SetEnabled(false);
}

void KZPPanelMail::RequestList() const {
    KZPWebServer::inst().RequestMailList(KZPDataManager::inst().m_iMailListOrder);
}

void KZPPanelMail::ShowOrder() {
    const int order = KZPDataManager::inst().m_iMailListOrder;
    for (int index = 0; index < std::ssize(m_tglOrder); ++index)
        m_tglOrder[index]->SetValueQuietly(index == order);
}

void KZPPanelMail::SetMailList(const CMailList& list) {
    // A reply that comes after the screen was closed is dropped.
    if (!GetObject().IsActive())
        return;
    // Only the newest list is filled in; a routine still waiting with an older one is stopped.
    StopRoutines("OnSetList");
    StartRoutine(OnSetList(list), "OnSetList");
}

Routine KZPPanelMail::OnSetList(CMailList list) {
    // Old rows get a frame to go before the new ones are added. An empty grid is filled at once.
    if (m_ctrlList->GetChildCount() > 0) {
        m_ctrlList->DeleteAllItem();
        co_await NextFrame();
    }
    m_ctrlList->Fill<KZPCtrlItemMail>(*m_pfItem, list, eKZPMSGMail::ID);
    m_ctrlList->RefreshAllItem();
    UpdateControls(true);
}

// Rows that are hidden or marked as removed can still be among the grid's children, so they are
// left out. The count and get-all's position both rely on this.
std::vector<KZPCtrlItemMail*> KZPPanelMail::Rows() const {
    std::vector<KZPCtrlItemMail*> rows;
    for (const auto& child : m_ctrlList->GetGridRoot().ChildList()) {
        if (child->IsActive() && child->Name() != KZPGridExtention::kRemoved)
            if (auto* row = child->Get<KZPCtrlItemMail>())
                rows.push_back(row);
    }
    return rows;
}

// Gives null for an ID without a row and for a row that is no longer active, so callers must
// check.
KZPCtrlItemMail* KZPPanelMail::Row(int mailID) const {
    Object* row = m_ctrlList->GetListItem(mailID);
    return row && row->IsActive() ? row->Get<KZPCtrlItemMail>() : nullptr;
}

void KZPPanelMail::OnLanguageChanged() {
    if (GetObject().IsActive())
        RequestList();
}

void KZPPanelMail::OnClickListOrder() {
    KZPDataManager& data = KZPDataManager::inst();
    // Swaps the two orders: 1 - 0 is 1, and 1 - 1 is 0.
    data.m_iMailListOrder = 1 - data.m_iMailListOrder;
    ShowOrder();
    RequestList();
    data.WriteOptionFile();
}

void KZPPanelMail::OnClickOrder(int order) {
    if (order != KZPDataManager::inst().m_iMailListOrder)
        OnClickListOrder();
}

void KZPPanelMail::OnClickRefresh() {
    RequestList();
    Toasts::Post(KZPDataManager::GetClientMessage("refresh"));
}

bool KZPPanelMail::OnClickMailGet(int idx) {
    bool refused = false;
    return Receive(idx, refused);
}

// There are three outcomes. True means that the request went out. False with `refused` set means
// that a check stopped the mail or a box took over. False without it means that the guard is taken
// or the row is gone, so get-all may simply try again in a later frame.
bool KZPPanelMail::Receive(int idx, bool& refused) {
    const KZPCtrlItemMail* row = Row(idx);
    if (!m_Msg.IsEnable() || !row)
        return false;
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    const KZPClubManager& club = KZPClubManager::inst();
    const int amount = row->sItem.P2;
    // The box gets the mail's ID negated, which OnPopupOK reads as "receive it anyway". Mail 12
    // asks as -12, since a plain 12 would delete it.
    const auto askFirst = [&](bool isOver) {
        if (isOver)
            controls.ActivePopup(-idx, &GetObject(), ePopupType::Confirm,
                                 KZPDataManager::GetPopupMessage("maximumExceed"));
        return isOver;
    };
    switch (row->sItem.iType) {
    case ItemType::Card:
    case ItemType::TransferredPlayer:
        // A squad that has just reached its limit already counts as full: 25 players of 25 stop
        // the card.
        if (club.GetClubINT(eKZPMSGClubInfo::PlayerCount) >=
            club.GetClubINT(eKZPMSGClubInfo::PlayerMaxCount)) {
            controls.ActivePopup(kNotEnoughSlot, nullptr, ePopupType::Confirm,
                                 KZPDataManager::GetPopupMessage("notEnoughSlot"));
            refused = true;
            return false;
        }
        break;
    case ItemType::MPRefill:
        // Reaching the limit exactly passes: 9979 MP and 20 more make 9999, while 9990 and 20 make
        // 10010 and ask first. The return below sets `refused` and gives false in one step.
        if (askFirst(club.GetMP() + amount > kMaxMP))
            return !(refused = true);
        break;
    case ItemType::CPRefill:
        if (askFirst(club.GetCP() + amount > kMaxCP))
            return !(refused = true);
        break;
    case ItemType::AssociationNotice:
        // A notice is only confirmed; its OK deletes it.
        for (const Notice& notice : kNotices) {
            if (notice.title == row->m_iMailKey)
                controls.ActivePopup(idx, &GetObject(),
                                     notice.cancels ? ePopupType::Mail_OKCancel : ePopupType::Mail_OK,
                                     Format(KZPDataManager::GetPopupMessage(notice.key), row->m_szSendName));
        }
        // Set even when no box was opened, so that get-all passes over every notice instead of
        // trying it again.
        refused = true;
        return false;
    default: break;
    }
    KZPWebServer::inst().RequestReceiveMail(idx);
    // The guard remembers the mail's ID, because the reply's handler is given only a result and
    // items and needs the ID to find the row.
    m_Msg.Request(idx);
    return true;
}

void KZPPanelMail::OnClickMailDel(int idx) {
    if (!m_Msg.IsEnable())
        return;
    bIsDelete = true;
    if (const KZPCtrlItemMail* row = Row(idx))
        KZPCtrlManager::inst().ActivePopup(
            idx, &GetObject(), ePopupType::Coution,
            Format(KZPDataManager::GetPopupMessage("delete"), row->m_szItemName));
}

// The sign of the handle tells the two questions apart: 12 deletes mail 12, and -12 receives it in
// spite of the limit. The guard takes the plain ID in both cases.
void KZPPanelMail::OnPopupOK(int handle) {
    bIsDelete = false;
    // A box answered after another request went out finds the guard taken, and is dropped.
    if (handle == 0 || !m_Msg.IsEnable())
        return;
    if (handle > 0)
        KZPWebServer::inst().RequestDeleteMail(handle);
    else
        KZPWebServer::inst().RequestReceiveMail(-handle);
    m_Msg.Request(std::abs(handle));
}

void KZPPanelMail::OnPopupCancel(int /*handle*/) {
    bIsDelete = false;
}

void KZPPanelMail::OnSuccessMail(int result, bool bGet, const CReceiveItemList& items) {
    // Read before the guard is released at the end, since this is the only link from the reply to
    // its mail.
    const int mailID = m_Msg.idx;
    const KZPCtrlItemMail* row = Row(mailID);
    if (result == 0 && row) {
        if (bGet) {
            Received(*row, items);
        } else if (row->sItem.iType != ItemType::AssociationNotice) {
            Toasts::Post(Format(KZPDataManager::GetClientMessage("delete"), row->m_szItemName));
        }
        // Comes after the toasts and reveals, which still read their texts from the row.
        RemoveRow(mailID);
    } else if (result == kExpired) {
        // An expired mail can neither be received nor kept, so its row goes without a toast.
        RemoveRow(mailID);
    } else if (result != 0) {
        // Every other refusal moves get-all on past the mail, or it would ask for the same mail for ever.
        ++m_iFailCount;
        if (result == kInventoryFull && !m_bLockControls)
            Toasts::Post(KZPDataManager::GetString("serverMsg", "2"));
    }
    UpdateControls(false);
    m_Msg.Recevie();
}

// The first row of the reply decides what is shown. An item ID other than 0 is an item, which gets
// a toast, or opens the box if the mail carried one. With item ID 0, a positive licence ID is a
// player card, and anything else shows nothing.
void KZPPanelMail::Received(const KZPCtrlItemMail& row, const CReceiveItemList& items) {
    const auto first = items.First();
    if (!first)
        return; // nothing arrived, so nothing is revealed
    if (first->Int(eKZPMSGReceiveItem::ItemID) != 0) {
        if (row.sItem.iType != ItemType::MailBox)
            return ToastReceived(row.m_szSender, row.m_szItemName);
        if (links.openRewardBox)
            links.openRewardBox(items);
        RequestList();
        return;
    }
    if (first->Int(eKZPMSGReceiveItem::LicenseID) <= 0)
        return;
    // The reveal takes a player list, so the card is wrapped in a list of one. Both are shared
    // pointers, which lets the reveal keep them after this call.
    const KZPClubManager& club = KZPClubManager::inst();
    auto card = std::make_shared<CPlayer>();
    SetPlayerData(*card, club.GetClubID(), club.GetClubSTR(eKZPMSGClubInfo::Name), *first);
    card->TakeOriginOf(*first);
    auto list = std::make_shared<CPlayerList>();
    list->rows.push_back(card);
    // A reply that hands over a card always carries the whole player list (its Param 1).
    if (links.openCardReveal)
        links.openCardReveal(list, true);
}

void KZPPanelMail::RemoveRow(int mailID) {
    m_ctrlList->DeleteItem(mailID);
}

void KZPPanelMail::OnClickGetAll() {
    m_btnGetAll->SetEnabled(false);
    // A run still going is stopped, so that a single loop moves `m_iFailCount`.
    StopRoutines("OnGetAll");
    StartRoutine(OnGetAll(), "OnGetAll");
}

// `m_iFailCount` is the index of the next row to try. A received mail leaves the list and the next
// one moves into its place, so only skipped and failed mails advance the index. With A, B and C,
// skipping A gives 1; receiving B leaves A and C, with C at 1; receiving C leaves one row, and 1
// >= 1 ends the run.
Routine KZPPanelMail::OnGetAll() {
    m_bLockControls = true;
    m_iFailCount = 0;
    for (;;) {
        // Collected anew in each frame, because replies remove rows in between and old pointers
        // would dangle.
        const std::vector<KZPCtrlItemMail*> rows = Rows();
        if (m_iFailCount >= std::ssize(rows)) {
            m_bLockControls = false;
            UpdateControls(false);
            co_return;
        }
        // While a request is unanswered, the loop waits a frame and keeps its position.
        if (m_Msg.IsEnable()) {
            const KZPCtrlItemMail& row = *rows[m_iFailCount];
            bool refused = false;
            // A mail that a check on the device stops is passed over like one that the server refuses.
            if (!row.sitemDesc.isAutoReceive || (!Receive(row.m_iMailID, refused) && refused))
                ++m_iFailCount;
        }
        co_await NextFrame();
    }
}

void KZPPanelMail::OnClickMemo() {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMemo>(eCtrl::PopupMemoList).SetPopup();
}

// `bOnce` is true after a whole list was filled, which also updates the mail alarm. After a single
// reply or at the end of get-all, only the count and the button are renewed.
void KZPPanelMail::UpdateControls(bool bOnce) {
    const int count = static_cast<int>(Rows().size());
    m_lblCount->SetText(Format(KZPDataManager::GetString("label", "mailCount"), count));
    m_bLockControls = false;
    m_btnGetAll->SetEnabled(count > 0);
    if (bOnce)
        KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::Mail);
}

ENGINE_COMPONENT(KZPPanelMail, KZPPanel) {
    ENGINE_FIELDS(m_ctrlList, m_pfItem, m_lblCount, m_btnGetAll, m_tglOrder);
    ENGINE_HANDLERS(OnClickListOrder, OnClickOrder, OnClickRefresh, OnClickMailGet, OnClickMailDel, OnPopupOK,
                    OnPopupCancel, OnClickGetAll, OnClickMemo, OnLanguageChanged);
}

} // namespace prxm2
