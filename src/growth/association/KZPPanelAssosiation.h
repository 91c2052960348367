#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "growth/emblem/DownloadTextureEmblem.h"
#include "net/records/AssociationRecords.h"
#include "net/records/ShopRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemAssosiationMember;

/// The association: a group of clubs with a leader, a sub-leader, members, a shared fund, a level, five
/// buffs and a shop priced in contribution. Page 0 is for a club without one, page 1 for the club's own.
///
/// No call of the server feeds it: whatever knows the association hands it its records through the
/// `OnReceive...` operations, and every reply fills the list of the tab that is current. Its buttons and
/// popups check what they can on the device and then only close, except a member's club card, which asks
/// the server for that club.
class KZPPanelAssosiation : public KZPPanel {
public:
    static constexpr int kTabCount = 4;
    static constexpr int kShopTab = 3;
    static constexpr int kTabGroup = 45;

    std::array<Ref<KZPCtrlList>, kTabCount> m_ctrlView;
    std::array<Ref<Object>, kTabCount> m_objTab; ///< what each tab shows
    std::array<Ref<Object>, 2> m_objPage;
    Ref<Object> m_objIdle; ///< shown until a record says which page is the club's
    Ref<Object> m_ctrlPrefabBuff;
    Ref<Object> m_pfItemList;
    Ref<Object> m_pfItemMember;
    Ref<Object> m_pfItemShopList;

    Ref<Label> m_lblCount;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblName;
    Ref<Label> m_lblFoundDate;
    Ref<Label> m_lblLeaderName;
    Ref<Label> m_lblFunds;
    Ref<Label> m_lblMyContribution;

    Ref<Button> m_btnFound;
    Ref<Button> m_btnClosure;
    Ref<Button> m_btnLeave;
    Ref<Button> m_btnDonate;
    Ref<Button> m_btnAttendance;
    Ref<Button> m_btnInvite;
    Ref<Button> m_btnChangeName;
    Ref<Button> m_btnLevelUp;
    Ref<Button> m_btnMandate;
    Ref<Button> m_btnRelease;
    Ref<Button> m_btnEmblemEdit; ///< the leader's

    Ref<DownloadTextureEmblem> m_sprPicture;
    Ref<TextInput> m_inpIntroduce;
    Ref<TextInput> m_inpNotice;
    Ref<TextInput> m_inputFind;

    bool m_bLeader = false;
    bool m_bSubLeader = false;
    int m_iCurMemberCount = 0;
    int m_iCurTab = 0;
    int m_iLevel = 0;
    int m_iContribution = 0; ///< the association's fund
    int m_iMyContribution = 0;
    std::string m_strEmblem;
    int m_targetClubID = -1;
    int m_purcapurchasedItemID = 0;

    /// Hides the row templates and both pages until a record says which to show.
    void OnCreate() override;
    void OnUpdatePanel() override;

    /// A null info: the club has no association.
    void OnReceiveAssociationInfo(const std::shared_ptr<CAssociationInfo>& info,
                                  const CAssociationMember& me);
    /// Draws the buff rows from the club state's `cAssociationBuildingInfo`.
    void OnReceiveAssociationBuff();
    void OnReceiveAssociationMemberList(const CAssociationMemberList& list);
    void OnReceiveAssociationSearchList(const CAssociationInfoList& list);
    void OnReceiveAssociationShopList(const CShopList& list);

    void OnClickTab(int idx);
    void OnClickDonate();
    void OnClickInvite();
    void OnClickChangeName();
    void OnClickAssosiationEmblemEdit();
    void OnClickLevelUp();
    void OnClickUpgrade(int buff);
    void OnClickAdjust(int buff);
    void OnClickMemberList(int clubID) { m_targetClubID = clubID; }
    void OnClickMemberMandate();
    void OnClickMemberRelease();
    void OnClickMemberDetails(int clubID);
    void OnClickContact(int clubID) { OnClickMemberDetails(clubID); }
    void OnClickItemBuy(int itemID) { m_purcapurchasedItemID = itemID; }
    void OnClickFind();
    void OnClickAssociationIntroduce();
    void OnClickAssociationNotice();

    // No request exists for these.
    void OnClickFound() {}
    void OnClickClosure() {}
    void OnClickLeave() {}
    void OnClickAssociationAttendance() {}
    void OnPopupOK(int /*handle*/) {}

    /// The current tab's list.
    KZPCtrlList& CurrentList() const;

private:
    void ShowNoAssociation();
    void ShowMyContribution();
    void DrawBuffs(const std::array<int, 10>& levelsAndTimes, bool isManager);
    /// The member row of the target, when it is another club's and still listed.
    KZPCtrlItemAssosiationMember* TargetRow() const;
};

} // namespace prxm2
