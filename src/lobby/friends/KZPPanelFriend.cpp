/*
 * Runs the friends screen as a cycle of request and reply. A click on a tab asks the server for a
 * list, AddFriendReplies hands the reply to the panel, and OnReceiveFriendList either rebuilds the
 * rows or, after a present, rewrites them where they stand. A click on a row records its club in
 * m_iPressedItem, and the message boxes and replies that follow act on that value. Presents sent
 * by send-all go one at a time: bPresentResult is lowered with the request and raised by the
 * answer, which OnSendAll waits for frame by frame.
 */
#include "lobby/friends/KZPPanelFriend.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/friends/KZPCtrlItemFriend.h"
#include "lobby/friends/KZPCtrlPopupClubInfo.h"
#include "match/modes/ModeMatch.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "net/ReplyTable.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridExtention.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kAddMission = 100015;
constexpr int kPresentMission = 100016;
constexpr float kInviteMessageDelay = 1;

void Toast(const std::string& text) {
    KZPCtrlManager::inst().ActiveMessage(text);
}

/// The friend row at that place of the list, unless it has been removed.
const KZPCtrlItemFriend* RowAt(const KZPCtrlList& list, int position) {
    // Positions also count hidden and removed children, so null means a place to skip and not the
    // end of the list.
    Object& child = list.GetChild(position);
    if (!child.IsActive() || child.Name() == KZPGridExtention::kRemoved)
        return nullptr;
    return child.Get<KZPCtrlItemFriend>();
}

} // namespace

void KZPPanelFriend::OnCreate() {
    KZPPanel::OnCreate();
    // The item is only the template that Fill builds rows from, so it must not be seen itself.
    m_pfItem->Hide();
    bPresentResult = true;
}

// A present whose answer was lost must not keep send-all waiting for ever, and a present's list that comes
// after the screen has gone must not stop the next showing from building its rows.
void KZPPanelFriend::OnShow() {
    KZPPanel::OnShow();
    bPresentResult = true;
    m_bJustPropertyChanged = false;
    // With this forgotten, an answer to a friend request made before the screen was left is
    // confirmed by a toast and removes no row.
    m_iAskedClub = 0;
    m_btnSendAll->SetEnabled(true);
}

void KZPPanelFriend::OnHide() {
    m_ctrlList->DeleteAllItem();
    m_bJustPropertyChanged = false;
    m_iAskedClub = 0;
}

void KZPPanelFriend::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    // An ordinary opening goes to the friend list, while one prepared by SetGuideEnter keeps the
    // tab chosen there.
    if (!m_bIsGuide) {
        OnClickTab(static_cast<int>(eTab::List));
        InitToggle();
        return;
    }
    OnClickTab(static_cast<int>(m_eCurTab));
    // Toggles count from 1 and tabs from 0, so the Add tab, number 2, is toggle 3.
    SetToggle(kTabGroup, static_cast<int>(m_eCurTab) + 1);
    // The guide's choice holds for one opening only.
    m_bIsGuide = false;
}

void KZPPanelFriend::SetGuideEnter(int tab) {
    // Num is a count and not a tab, so 3 is refused along with negative numbers.
    if (tab < 0 || tab >= static_cast<int>(eTab::Num))
        return;
    // OnUpdatePanel reads the flag and the tab, so both are set before the panel is switched.
    m_bIsGuide = true;
    m_eCurTab = static_cast<eTab>(tab);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Friend);
}

void KZPPanelFriend::OnClickTab(int tab) {
    if (tab < 0 || tab >= static_cast<int>(eTab::Num))
        return;
    m_eCurTab = static_cast<eTab>(tab);
    // The parts that belong to single tabs are hidden first and each case shows its own, so no
    // case needs to know which tab was left. The rows are not touched here; the list in the reply
    // changes them.
    m_objSearch->Hide();
    m_btnSendAll->GetObject().Hide();
    m_lblCount->GetObject().Hide();
    KZPWebServer& server = KZPWebServer::inst();
    switch (m_eCurTab) {
    case eTab::List:
        server.RequestFriendList();
        m_btnSendAll->GetObject().Show();
        m_lblCount->GetObject().Show();
        break;
    case eTab::Receive: server.RequestFriendReceiveList(); break;
    case eTab::Add:
        server.RequestFriendRecommendList();
        m_objSearch->Show();
        // Each visit starts on the recommendations.
        m_objFind->Hide();
        SetToggle(kSubTabGroup, 1);
        break;
    default: break;
    }
}

void KZPPanelFriend::OnClickSubTabAdd(int sub) {
    m_objFind->Show(sub == 1);
    if (sub == 0) {
        KZPWebServer::inst().RequestFriendRecommendList();
    } else if (sub == 1) {
        // The recommendations go at once, and nothing is requested until a name has been entered.
        m_ctrlList->DeleteAllItem();
        m_inputFind->SetValue("");
    }
}

void KZPPanelFriend::OnClickFriendFind() {
    const std::string name = m_inputFind->Value();
    // A name that fails the check returns here, so the rows shown so far stay.
    if (!KZPGlobal::IsValidString(name, /*isName*/ true, /*isCard*/ false))
        return;
    KZPWebServer::inst().RequestFriendSearchList(name);
    m_ctrlList->DeleteAllItem();
}

void KZPPanelFriend::OnClickRefresh() {
    // Repeating the tab's click sends its request again. On the Add tab this also goes back to the
    // recommendations and closes the search row.
    OnClickTab(static_cast<int>(m_eCurTab));
    Toast(KZPDataManager::GetClientMessage("refresh"));
}

// Null means that the club has no row or that its row is hidden. Callers use this to test whether
// a pressed club is still on the screen, since a reply can come after its row has gone.
KZPCtrlItemFriend* KZPPanelFriend::Row(int clubId) const {
    Object* row = m_ctrlList->GetListItem(clubId);
    return row && row->IsActive() ? row->Get<KZPCtrlItemFriend>() : nullptr;
}

std::string KZPPanelFriend::PressedName() const {
    const KZPCtrlItemFriend* row = Row(m_iPressedItem);
    return row ? row->GetItemName() : std::string();
}

void KZPPanelFriend::OnReceiveData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign
    // data is ignored, as is a null list.
    if (const auto* list = std::any_cast<std::shared_ptr<CFriendList>>(&data); list && *list)
        OnReceiveFriendList(**list);
}

void KZPPanelFriend::OnReceiveFriendList(const CFriendList& list) {
    m_cShownList = list;
    // The flag serves for one list and is cleared as it is read. On this path a club without a row
    // is not added and a row without a record is not removed, so the positions that OnSendAll is
    // walking through do not shift under it.
    if (std::exchange(m_bJustPropertyChanged, false)) {
        for (const auto& record : list) {
            if (KZPCtrlItemFriend* row = Row(record->Int(eKZPMSGFriend::ClubID)))
                row->SetData(*record);
        }
        UpdateSendAll();
    } else {
        m_ctrlList->DeleteAllItem();
        m_ctrlList->Fill<KZPCtrlItemFriend>(*m_pfItem, list, eKZPMSGFriend::ClubID);
        // Has to follow Fill, because it counts the visible rows and looks at their present
        // buttons.
        UpdateControls();
        m_ctrlList->RefreshAllItem();
    }
    ShowCount();
}

void KZPPanelFriend::ShowCount() {
    // The other tabs hide this label. The number is taken from the visible rows and not from the
    // records received.
    if (m_eCurTab == eTab::List)
        m_lblCount->SetText(Format(KZPDataManager::GetString("label", "friendCount"),
                                   m_ctrlList->GetVisibleChildCount(),
                                   KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::FriendMaxCount)));
}

// The rows are written again where they stand, so that a search's results stay.
void KZPPanelFriend::OnLanguageChanged() {
    if (!GetObject().IsActive())
        return;
    for (const auto& record : m_cShownList) {
        if (KZPCtrlItemFriend* row = Row(record->Int(eKZPMSGFriend::ClubID)))
            row->SetData(*record);
    }
    ShowCount();
}

void KZPPanelFriend::UpdateControls() {
    // Only the Add tab reports an empty result; an empty friend list or request list brings no
    // message.
    if (m_eCurTab == eTab::Add && m_ctrlList->GetVisibleChildCount() == 0)
        Toast(KZPDataManager::GetClientMessage("noResult"));
    UpdateSendAll();
    KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::Friend);
}

// Send-all is there while some friend can still be given a present today.
void KZPPanelFriend::UpdateSendAll() {
    if (m_eCurTab != eTab::List)
        return;
    // Stays false for an empty list, which disables the button.
    bool anyPresent = false;
    for (int position = 0; position < m_ctrlList->GetChildCount(); ++position) {
        const KZPCtrlItemFriend* row = RowAt(*m_ctrlList, position);
        anyPresent = anyPresent || (row && row->CanSendPresent());
    }
    m_btnSendAll->SetEnabled(anyPresent);
}

void KZPPanelFriend::OnClickFriendAdd(int id) {
    Press(id);
    if (id > 0 && id != KZPClubManager::inst().GetClubID()) {
        // Marks the request as this screen's own, so that its answer may remove the row and clear
        // the mission. A request from a club card leaves the mark alone.
        m_iAskedClub = id;
        KZPWebServer::inst().RequestFriendAdd(id);
    }
}

void KZPPanelFriend::OnClickFriendAccept(int id) {
    Press(id);
    if (id > 0)
        KZPWebServer::inst().RequestFriendAccept(id);
}

void KZPPanelFriend::OnClickFriendReject(int id) {
    // Recorded before the box opens, because the box gives back only its handle and OnPopupOK
    // takes the club from m_iPressedItem.
    Press(id);
    if (id > 0)
        KZPCtrlManager::inst().ActivePopup(kRejectHandle, &GetObject(), ePopupType::Confirm,
                                           KZPDataManager::GetPopupMessage("refuse"));
}

void KZPPanelFriend::OnClickFriendCancel(int id) {
    Press(id);
    // The row must exist because the question quotes its name.
    if (id > 0 && Row(id))
        KZPCtrlManager::inst().ActivePopup(kCancelHandle, &GetObject(), ePopupType::Confirm,
                                           Format(KZPDataManager::GetPopupMessage("delete"), PressedName()));
}

void KZPPanelFriend::OnClickFriendDel() {
    // There is no ID parameter, since the call comes from the club card: the club is the one
    // pressed last, normally by OnClickFriendDetails.
    if (m_iPressedItem > 0 && Row(m_iPressedItem))
        KZPCtrlManager::inst().ActivePopup(kDeleteHandle, &GetObject(), ePopupType::Confirm,
                                           Format(KZPDataManager::GetPopupMessage("delete"), PressedName()));
}

void KZPPanelFriend::OnClickFriendDetails(int id) {
    Press(id);
    const KZPCtrlItemFriend* row = id > 0 ? Row(id) : nullptr;
    if (!row)
        return;
    KZPWebServer::inst().RequestShortClubInfo(id, row->GetItemName());
    // The card reads both statics when the reply reaches SetClubInfo, so they must be set by then.
    // A row that is only a request gives m_isFriend false, which hides the card's delete button.
    KZPCtrlPopupClubInfo::m_iType = KZPCtrlPopupClubInfo::kFromFriends;
    KZPCtrlPopupClubInfo::m_isFriend = row->m_state == eKZPFriendState::Complete;
}

void KZPPanelFriend::OnClickFriendTrophy(int id) {
    Press(id);
    KZPWebServer::inst().RequestFriendPresent(id);
    // Holds OnSendAll at its present position until OnFriendPresentResult raises the flag again.
    bPresentResult = false;
}

void KZPPanelFriend::OnClickSendAll() {
    m_btnSendAll->SetEnabled(false);
    StartRoutine(OnSendAll(), "OnSendAll");
}

// One present in flight: each waits for the answer to the one before, and a row whose present has become
// unavailable meanwhile is passed over. Another tab's shorter list ends the run early.
Routine KZPPanelFriend::OnSendAll() {
    const int count = m_ctrlList->GetChildCount();
    int position = 0;
    while (true) {
        // The starting count keeps rows added later out of the run, and the current count keeps
        // the position valid if the list has become shorter.
        if (position >= count || position >= m_ctrlList->GetChildCount()) {
            UpdateControls();
            co_return;
        }
        if (bPresentResult) {
            if (const KZPCtrlItemFriend* row = RowAt(*m_ctrlList, position); row && row->CanSendPresent())
                OnClickFriendTrophy(row->m_iClubID);
            // Moves on whether or not the row could take a present. With three rows of which the
            // second cannot, the first is sent to, frames pass until its answer, the second is
            // passed over in one frame, and the third is sent to in the next.
            ++position;
        }
        co_await NextFrame();
    }
}

void KZPPanelFriend::OnFriendPresentResult(int result) {
    // A result other than 0 skips the toast and the mission, but still asks for the list and
    // raises the flag, without which send-all would wait on.
    if (result == 0) {
        Toast(KZPDataManager::GetClientMessage("send"));
        KZPWebServer::inst().RequestMissionTutorialClear(kPresentMission);
    }
    KZPWebServer::inst().RequestFriendList();
    bPresentResult = true;
    m_bJustPropertyChanged = true;
}

void KZPPanelFriend::OnClickFriendMatch(int id) {
    Press(id);
    const std::string desc =
        Format("[{0}] [FFC222]{1}[-]", KZPDataManager::GetString("label", "friendly"), PressedName());
    // The start popup is given this panel and kMatchHandle, and the match goes on in OnPopupOK
    // under that handle.
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart)
        .SetGameStart(kMatchHandle, &GetObject(), eKZPMatchType::Friendly, kMatchMP, kMatchCP, desc,
                      "icon_match1");
}

void KZPPanelFriend::OnPopupOK(int handle) {
    KZPWebServer& server = KZPWebServer::inst();
    const KZPClubManager& club = KZPClubManager::inst();
    switch (handle) {
    case kDeleteHandle:
        if (m_iPressedItem > 0)
            server.RequestFriendDelete(m_iPressedItem);
        break;
    case kCancelHandle:
        if (m_iPressedItem > 0)
            server.RequestFriendCancel(m_iPressedItem);
        break;
    case kRejectHandle:
        if (m_iPressedItem > 0)
            server.RequestFriendReject(m_iPressedItem);
        break;
    case kMatchHandle:
        // The costs are checked on confirmation. Too little MP ends the attempt, so 9 against a
        // cost of 10 sends nothing, while too little CP only asks once more.
        if (club.GetMP() < kMatchMP)
            return OpenNotEnoughMP();
        if (club.GetCP() < kMatchCP)
            return KZPCtrlManager::inst().ActivePopup(kLowCPHandle, &GetObject(), ePopupType::Confirm,
                                                      KZPDataManager::GetPopupMessage("notEnoughCP"));
        // With enough of both, the match goes straight to the request. An OK to the low-CP
        // question enters at the next case and does not repeat the checks.
        [[fallthrough]];
    case kLowCPHandle:
        if (m_iPressedItem > 0)
            server.RequestFriendlyMatchTeamInfo(m_iPressedItem);
        break;
    default: break;
    }
}

void KZPPanelFriend::RemovePressedRow() {
    // The row may have gone since the click, for instance through a change of tab, and then there
    // is nothing to delete.
    if (Row(m_iPressedItem))
        m_ctrlList->DeleteItem(m_iPressedItem);
}

void KZPPanelFriend::OnFriendResult(int kind, int result) {
    if (result != 0)
        return;
    // Both are read before RemovePressedRow at the end, after which the name could no longer be
    // found.
    const bool hasRow = Row(m_iPressedItem) != nullptr;
    const std::string name = PressedName();
    switch (kind) {
    case 0:
        if (hasRow)
            Toast(Format(KZPDataManager::GetClientMessage("delete"), name));
        break;
    case 1:
        if (hasRow) {
            Toast(KZPDataManager::GetClientMessage("23"));
            KZPWebServer::inst().RequestMissionTutorialClear(kAddMission);
        }
        break;
    // The only kind that shows its toast even when the row has gone; its text needs no name.
    case 2: Toast(KZPDataManager::GetClientMessage("cancel")); break;
    case 3:
        if (hasRow)
            Toast(Format(KZPDataManager::GetClientMessage("24"), name));
        break;
    case 4:
        if (hasRow)
            Toast(Format(KZPDataManager::GetClientMessage("25"), name));
        break;
    default: return;
    }
    RemovePressedRow();
}

void KZPPanelFriend::OnFriendInviteSuccess(int param) {
    if (param == 0)
        StartRoutine(OnDelayMessage(), "OnDelayMessage");
}

Routine KZPPanelFriend::OnDelayMessage() {
    // Waiting inside a routine lets OnFriendInviteSuccess return at once.
    co_await Seconds(kInviteMessageDelay);
    Toast(KZPDataManager::GetClientMessage("receiveMail"));
}

namespace {

// Looked up anew for each reply, since the user may have left the screen between request and
// answer. Callers must expect null.
KZPPanelFriend* ShownFriends() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelFriend>(eKZPPanel::Friend);
}

} // namespace

void AddFriendReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    // The four replies carry the same type of list, so one handler serves them.
    for (const eKZPMessage list : {FriendList, FriendReceiveList, FriendRecommendList, FriendSearchList}) {
        replies.Add(list, [](const Reply& reply) {
            if (KZPPanelFriend* friends = ShownFriends())
                friends->OnReceiveData(reply.Read<CFriendList>());
        });
    }
    // A request made from a club card, on this screen or elsewhere, is confirmed by a toast alone: the rows
    // are the screen's own request's business.
    replies.Add(
        FriendAdd,
        [](const Reply&) {
            // The mark is taken only if the screen is there. Kind 1 then shows the same toast as
            // the other branch, but also clears the mission and removes the pressed row.
            if (KZPPanelFriend* friends = ShownFriends(); friends && friends->TakeOwnRequest())
                friends->OnFriendResult(1, 0);
            else
                Toast(KZPDataManager::GetClientMessage("23"));
        },
        [](const Reply& reply) {
            // A refusal ends the request too. If the mark stayed, the next successful request from
            // a club card would pass for this screen's own and remove the pressed row.
            if (KZPPanelFriend* friends = ShownFriends())
                friends->TakeOwnRequest();
            ToastRefusal(reply);
        });
    // The numbers are the kinds that OnFriendResult switches on. Adding, kind 1, is registered
    // separately above because it has to tell whose request was answered.
    constexpr std::pair<eKZPMessage, int> kChanges[] = {
        {FriendCancel, 2}, {FriendDelete, 0}, {FriendAccept, 3}, {FriendReject, 4}};
    for (const auto& [message, kind] : kChanges) {
        // The kind is captured by value because the handler is called long after the loop has
        // ended.
        replies.Add(message, [kind](const Reply&) {
            if (KZPPanelFriend* friends = ShownFriends())
                friends->OnFriendResult(kind, 0);
        });
    }
    // The screen hears a refused present too, so that send-all goes on.
    const auto present = [](const Reply& reply) {
        if (KZPPanelFriend* friends = ShownFriends())
            friends->OnFriendPresentResult(reply.ResultNumber());
    };
    // Success and refusal run the same function, which tells them apart by the result number; a
    // refusal is then also reported to the user.
    replies.Add(FriendPresent, present, [present](const Reply& reply) {
        present(reply);
        ToastRefusal(reply);
    });
    // Does not go through the friends screen, because the card also serves chat and the
    // association screens.
    replies.Add(ShortClubInfo, [](const Reply& reply) {
        KZPCtrlManager::inst()
            .GetCtrl<KZPCtrlPopupClubInfo>(eCtrl::PupupClubInfo)
            .SetClubInfo(*reply.Read<CShortClubInfo>());
    });
}

ENGINE_COMPONENT(KZPPanelFriend, KZPPanel) {
    ENGINE_FIELDS(m_ctrlList, m_pfItem, m_objSearch, m_objFind, m_inputFind, m_btnSendAll, m_lblCount);
    ENGINE_HANDLERS(OnClickTab, OnClickSubTabAdd, OnClickFriendFind, OnClickRefresh, OnClickFriendAdd,
                    OnClickFriendAccept, OnClickFriendReject, OnClickFriendCancel, OnClickFriendDel,
                    OnClickFriendDetails, OnClickFriendTrophy, OnClickSendAll, OnClickFriendMatch,
                    OnClickFriendInvitation, OnPopupOK, OnPopupCancel, OnLanguageChanged);
}

} // namespace prxm2
