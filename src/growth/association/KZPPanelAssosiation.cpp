/*
 * Runs the association panel: turns server records into labels, list rows and button rights, and
 * opens the popups with the numbers it keeps. OnCreate hides the templates and pages,
 * OnUpdatePanel opens the first tab, and the records received then draw into the list of the tab
 * that is open. The association record sets the leader and sub-leader flags, level, fund and own
 * contribution, and the later handlers rely on them. Clicks on rows arrive as a buff number or
 * club ID, which Row turns back into the row; null means there is nothing to act on.
 */
#include "growth/association/KZPPanelAssosiation.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "growth/association/ClubCardOpener.h"
#include "growth/association/FundPopups.h"
#include "growth/association/KZPCtrlItemAssosiation.h"
#include "growth/association/KZPCtrlItemAssosiationBuff.h"
#include "growth/association/KZPCtrlItemAssosiationMember.h"
#include "growth/association/KZPCtrlItemAssosiationShopList.h"
#include "growth/association/KZPCtrlPopupAssosiationChangeEmblem.h"
#include "growth/association/KZPCtrlPopupAssosiationMember.h"
#include "growth/association/KZPCtrlPopupAssosiationName.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kMaxLevelMessage = 2; ///< "serverMsg": already at the maximum

/// The row of that name, when it is of that kind: a club's ID may be a buff's number.
template <typename T>
T* Row(const KZPCtrlList& list, int name) {
    // Null for an absent row as well as for one of another kind, so callers must test it. With
    // member 3 in the open list, asking for buff 3 gives null.
    Object* row = list.GetListItem(name);
    return row ? row->Get<T>() : nullptr;
}

template <typename T>
T& Popup(eCtrl id) {
    return KZPCtrlManager::inst().GetCtrl<T>(id);
}

std::string Word(std::string_view key) {
    return KZPDataManager::GetString("label", key);
}

/// The buff levels and times of a record, in buff order, from its first buff's level on.
template <typename Record>
std::array<int, 10> BuffFields(const Record& record, typename Record::Field first) {
    // Reads ten fields in a row, level and time by turns, so the record's Field order must keep
    // the five pairs together and in buff order.
    return record.template Ints<10>(first);
}

} // namespace

void KZPPanelAssosiation::OnCreate() {
    // The prefabs are only templates for the rows, and the page that shows is chosen by the first
    // record.
    for (const Ref<Object>& prefab : {m_ctrlPrefabBuff, m_pfItemList, m_pfItemMember, m_pfItemShopList})
        prefab->Hide();
    for (const Ref<Object>& page : m_objPage)
        page->Hide();
    // Only a leader's record opens them.
    m_inpIntroduce->SetEnabled(false);
    m_inpNotice->SetEnabled(false);
}

void KZPPanelAssosiation::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    m_iCurTab = 0;
    InitToggle();
    OnClickTab(0);
}

void KZPPanelAssosiation::OnClickTab(int idx) {
    // The check keeps m_iCurTab a valid index for m_objTab here and for m_ctrlView in CurrentList.
    if (idx < 0 || idx >= kTabCount)
        return;
    m_iCurTab = idx;
    for (int tab = 0; tab < kTabCount; ++tab)
        m_objTab[tab]->Show(tab == idx);
}

// Record handlers draw into this list whatever they received, so the tab that a record belongs to
// must be open when it arrives.
KZPCtrlList& KZPPanelAssosiation::CurrentList() const {
    return *m_ctrlView[m_iCurTab];
}

void KZPPanelAssosiation::ShowMyContribution() {
    m_lblMyContribution->SetText(Format("{0} : {1:n0}", Word("myContribute"), m_iMyContribution));
}

void KZPPanelAssosiation::OnReceiveAssociationInfo(const std::shared_ptr<CAssociationInfo>& info,
                                                   const CAssociationMember& me) {
    using enum eKZPMSGAssociationInfo;
    // A null record means the club is in no association; `me` is then not read.
    if (info) {
        m_iMyContribution = me.Int(eKZPMSGAssociationMember::Contribution);
        // In the shop the record only follows a purchase.
        if (m_iCurTab == kShopTab) {
            // The early return keeps the shop's rows, which the redraw below would delete to make
            // room for the buffs.
            ShowMyContribution();
            Toasts::Post(Format(KZPDataManager::GetClientMessage("purchase"),
                                KZPDataManager::GetString("item", m_purcapurchasedItemID)));
            return;
        }
    }
    // All are hidden first and then shown by role, so a club that has lost the lead does not keep
    // its old Closure button.
    for (const Ref<Button>& button : {m_btnFound, m_btnClosure, m_btnLeave, m_btnDonate, m_btnAttendance,
                                      m_btnInvite, m_btnChangeName, m_btnLevelUp})
        button->GetObject().Hide();
    m_objIdle->Hide();
    if (!info)
        return ShowNoAssociation();

    m_objPage[0]->Hide();
    m_objPage[1]->Show();
    for (const Ref<Button>& button : {m_btnInvite, m_btnChangeName, m_btnLevelUp})
        button->GetObject().Show();
    m_iCurMemberCount = info->Int(MemberCount);
    const int myClub = KZPClubManager::inst().GetClubID();
    // These flags outlive the record: the member list, the buff records and the emblem popup go by
    // them.
    m_bLeader = myClub == info->Int(LeaderClubID);
    m_bSubLeader = myClub == info->Int(SubLeaderClubID);

    m_btnInvite->SetEnabled(m_bLeader || m_bSubLeader);
    m_btnChangeName->SetEnabled(m_bLeader);
    m_btnLevelUp->SetEnabled(m_bLeader);
    m_btnEmblemEdit->GetObject().Show(m_bLeader);
    // The leader gets Closure in place of Leave, and can press it only when alone: with 1 member
    // it works, with 2 it is disabled.
    if (m_bLeader) {
        m_btnClosure->GetObject().Show();
        m_btnClosure->SetEnabled(m_iCurMemberCount < 2);
    } else {
        m_btnLeave->GetObject().Show();
    }
    m_inpIntroduce->SetEnabled(m_bLeader);
    m_inpNotice->SetEnabled(m_bLeader);

    using Member = eKZPMSGAssociationMember;
    m_btnDonate->GetObject().Show();
    // Only a field of 1 leaves the button open; for other values it shows but cannot be pressed.
    m_btnDonate->SetEnabled(me.Int(Member::Donation) == 1);
    m_btnAttendance->GetObject().Show();
    m_btnAttendance->SetEnabled(me.Int(Member::Attendance) == 1);

    m_iLevel = info->Int(Level);
    // The association's fund, which the popups compare with their costs; the member's own
    // contribution is m_iMyContribution.
    m_iContribution = info->Int(Contribution);
    m_lblLevel->SetText(Format("[030303]Lv.[-]{0}", m_iLevel));
    m_lblName->SetText(info->Text(Name));
    m_lblFoundDate->SetText(Format("Since.\n{0}", info->Text(CreateTime)));
    m_lblLeaderName->SetText(info->Text(LeaderClubName));
    m_lblFunds->SetText(Format("{0:n0}", m_iContribution));
    m_lblCount->SetText(Format("{0}/{1}", m_iCurMemberCount, AssociationRules::MemberLimit(m_iLevel)));
    m_inpIntroduce->SetValue(info->Text(Introduce));
    m_inpNotice->SetValue(info->Text(Notice));
    ShowMyContribution();

    // Rows must exist before DrawBuffs, which looks them up by buff number and does not create
    // them.
    KZPCtrlList& list = CurrentList();
    list.DeleteAllItem();
    list.BeginAdd();
    for (int buff = 1; buff <= AssociationRules::kBuffCount; ++buff)
        list.Adding<KZPCtrlItemAssosiationBuff>(*m_ctrlPrefabBuff, buff);
    list.EndAdd();
    DrawBuffs(BuffFields(*info, FootballStadium), m_bLeader || m_bSubLeader);

    // Kept as the record has it, since the edit popup must show the association's own address, not
    // the default that PictureAddress may put in.
    m_strEmblem = info->Text(Emblem);
    m_sprPicture->SetTexture(AssociationRules::PictureAddress(m_strEmblem));
}

// The caller has already hidden the buttons of an association, so only Found has to be shown here.
void KZPPanelAssosiation::ShowNoAssociation() {
    m_objPage[0]->Show();
    m_objPage[1]->Hide();
    m_btnFound->GetObject().Show();
    // Nothing of an association the club has left may stay behind, nor the rights it gave.
    m_bLeader = false;
    m_bSubLeader = false;
    m_iCurMemberCount = 0;
    m_iLevel = 0;
    m_iContribution = 0;
    m_iMyContribution = 0;
    m_strEmblem.clear();
    m_targetClubID = -1;
    m_lblCount->SetText("-");
    m_lblMyContribution->SetText("");
    m_btnEmblemEdit->GetObject().Hide();
    m_btnMandate->SetEnabled(false);
    m_btnRelease->SetEnabled(false);
    for (const Ref<TextInput>& input : {m_inpIntroduce, m_inpNotice}) {
        input->SetValue("");
        input->SetEnabled(false);
    }
    // Every tab is emptied, not just the open one, since the others may still hold rows from
    // earlier records.
    for (const Ref<KZPCtrlList>& list : m_ctrlView)
        list->DeleteAllItem();
}

void KZPPanelAssosiation::DrawBuffs(const std::array<int, 10>& levelsAndTimes, bool isManager) {
    KZPCtrlList& list = CurrentList();
    for (int buff = 1; buff <= AssociationRules::kBuffCount; ++buff) {
        // Level and time alternate, so buff 3 reads indexes 4 and 5. A row that is missing or of
        // another kind is skipped.
        if (auto* row = Row<KZPCtrlItemAssosiationBuff>(list, buff))
            row->SetData(buff, levelsAndTimes[2 * (buff - 1)], levelsAndTimes[2 * (buff - 1) + 1], isManager);
    }
    list.RefreshAllItem();
}

void KZPPanelAssosiation::OnReceiveAssociationBuff() {
    using enum eKZPMSGAssociationBuildingInfo;
    const auto& buildings = KZPClubManager::inst().cAssociationBuildingInfo;
    if (!buildings)
        return;
    // Redraws the existing rows with new levels and times. If the open list holds other rows, none
    // match and just the fund changes.
    DrawBuffs(BuffFields(*buildings, FootballStadium), m_bLeader || m_bSubLeader);
    m_iContribution = buildings->Int(Contribution);
    m_lblFunds->SetText(Format("{0:n0}", m_iContribution));
}

void KZPPanelAssosiation::OnReceiveAssociationMemberList(const CAssociationMemberList& list) {
    KZPCtrlList& view = CurrentList();
    view.DeleteAllItem();
    // Rows are named by club ID, which is how TargetRow and OnClickMemberDetails find them again.
    view.Fill<KZPCtrlItemAssosiationMember>(*m_pfItemMember, list, eKZPMSGAssociationMember::ClubID);
    m_btnMandate->SetEnabled(m_bLeader);
    m_btnRelease->SetEnabled(m_bLeader);
    // The old target's row is gone, so a new one must be picked before a mandate.
    m_targetClubID = -1;
}

void KZPPanelAssosiation::OnReceiveAssociationSearchList(const CAssociationInfoList& list) {
    KZPCtrlList& view = CurrentList();
    view.DeleteAllItem();
    view.Fill<KZPCtrlItemAssosiation>(*m_pfItemList, list, eKZPMSGAssociationInfo::LeaderClubID);
}

void KZPPanelAssosiation::OnReceiveAssociationShopList(const CShopList& list) {
    KZPCtrlList& view = CurrentList();
    view.DeleteAllItem();
    view.Fill<KZPCtrlItemAssosiationShopList>(*m_pfItemShopList, list, eKZPMSGShop::ItemID,
                                              [this](KZPCtrlItemAssosiationShopList& row, const CShop& shop) {
                                                  // The row needs the member's contribution besides
                                                  // the record, so it must have been received before;
                                                  // at 0 the buy buttons are disabled.
                                                  row.SetData(shop, m_iMyContribution);
                                              });
    ShowMyContribution();
}

void KZPPanelAssosiation::OnClickDonate() {
    Popup<KZPCtrlPopupAssosiationDonation>(eCtrl::PopupAssoDonation).SetPopup();
}

void KZPPanelAssosiation::OnClickInvite() {
    Popup<KZPCtrlPopupAssosiationInvite>(eCtrl::PopupAssoInvite).SetPopup();
}

void KZPPanelAssosiation::OnClickChangeName() {
    Popup<KZPCtrlPopupAssosiationChangeName>(eCtrl::PopupAssoChangeName).SetPopup(m_iContribution);
}

void KZPPanelAssosiation::OnClickAssosiationEmblemEdit() {
    if (m_bLeader)
        Popup<KZPCtrlPopupAssosiationChangeEmblem>(eCtrl::PopupAssoChangeEmblem).SetPopup(m_strEmblem);
}

void KZPPanelAssosiation::OnClickLevelUp() {
    Popup<KZPCtrlPopupAssosiationLevelUp>(eCtrl::PopupAssoLevelUp).SetPopup(m_iLevel, m_iContribution);
}

void KZPPanelAssosiation::OnClickUpgrade(int buff) {
    const auto* row = Row<KZPCtrlItemAssosiationBuff>(CurrentList(), buff);
    if (!row)
        return;
    // The level is the one last drawn in the row. At 60 a toast takes the popup's place; at 59 it
    // opens for the step to 60.
    const int level = row->m_iLevel;
    if (level >= AssociationRules::kBuffMaxLevel)
        return Toasts::Post(KZPDataManager::GetString("serverMsg", kMaxLevelMessage));
    Popup<KZPCtrlPopupAssosiationUpgrade>(eCtrl::PopupAssoUpgrade).SetPopup(buff, level, m_iContribution);
}

void KZPPanelAssosiation::OnClickAdjust(int buff) {
    if (const auto* row = Row<KZPCtrlItemAssosiationBuff>(CurrentList(), buff))
        Popup<KZPCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust)
            .SetPopup(buff, row->m_iLevel, m_iContribution, m_iCurMemberCount);
}

KZPCtrlItemAssosiationMember* KZPPanelAssosiation::TargetRow() const {
    // The club's own row does not count as a target, so the leader cannot hand a role to itself.
    if (m_targetClubID == KZPClubManager::inst().GetClubID())
        return nullptr;
    return Row<KZPCtrlItemAssosiationMember>(CurrentList(), m_targetClubID);
}

void KZPPanelAssosiation::OnClickMemberMandate() {
    if (const auto* row = TargetRow())
        Popup<KZPCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate)
            .SetPopup(m_targetClubID, row->GetItemName());
}

void KZPPanelAssosiation::OnClickMemberRelease() {
    // No request exists to release a member; the row is only looked up.
    TargetRow();
}

void KZPPanelAssosiation::OnClickMemberDetails(int clubID) {
    if (clubID <= 0)
        return;
    // Asks for the base class, so a search result's row serves as well as a member's; both keep a
    // club name as item name.
    const auto* row = Row<KZPCtrl>(CurrentList(), clubID);
    if (!row)
        return;
    KZPWebServer::inst().RequestShortClubInfo(clubID, row->GetItemName());
    ClubCardOpener::SetType(ClubCardOpener::kAssociation);
}

void KZPPanelAssosiation::OnClickFind() {
    KZPGlobal::IsValidString(m_inputFind->Value(), /*isName*/ true, /*isCard*/ false);
}

void KZPPanelAssosiation::OnClickAssociationIntroduce() {
    KZPGlobal::IsValidString(m_inpIntroduce->Value(), /*isName*/ false, /*isCard*/ false);
}

void KZPPanelAssosiation::OnClickAssociationNotice() {
    KZPGlobal::IsValidString(m_inpNotice->Value(), /*isName*/ false, /*isCard*/ false);
}

ENGINE_COMPONENT(KZPPanelAssosiation, KZPPanel) {
    ENGINE_FIELDS(m_ctrlView, m_objTab, m_objPage, m_objIdle, m_ctrlPrefabBuff, m_pfItemList, m_pfItemMember,
                  m_pfItemShopList, m_lblCount, m_lblLevel, m_lblName, m_lblFoundDate, m_lblLeaderName,
                  m_lblFunds, m_lblMyContribution, m_btnFound, m_btnClosure, m_btnLeave, m_btnDonate,
                  m_btnAttendance, m_btnInvite, m_btnChangeName, m_btnLevelUp, m_btnMandate, m_btnRelease,
                  m_btnEmblemEdit, m_sprPicture, m_inpIntroduce, m_inpNotice, m_inputFind);
    ENGINE_HANDLERS(OnClickTab, OnClickDonate, OnClickInvite, OnClickChangeName, OnClickAssosiationEmblemEdit,
                    OnClickLevelUp, OnClickUpgrade, OnClickAdjust, OnClickMemberList, OnClickMemberMandate,
                    OnClickMemberRelease, OnClickMemberDetails, OnClickContact, OnClickItemBuy, OnClickFind,
                    OnClickAssociationIntroduce, OnClickAssociationNotice, OnClickFound, OnClickClosure,
                    OnClickLeave, OnClickAssociationAttendance, OnPopupOK);
}

} // namespace prxm2
