#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemFriend;
class ReplyTable;

/// The friends screen: the user's friends, the requests received, and candidates (recommended by the server
/// or found by name), each as a row with the buttons of its state. The server keeps the lists; the screen
/// shows the last one received and asks again after each change. Each row is named by its club's ID.
class KZPPanelFriend : public KZPPanel {
public:
    enum class eTab { List = 0, Receive = 1, Add = 2, Num = 3 };
    static constexpr int kTabGroup = 1;
    static constexpr int kSubTabGroup = 2;

    // Message-box handles.
    static constexpr int kDeleteHandle = 0;
    static constexpr int kCancelHandle = 1;
    static constexpr int kRejectHandle = 2;
    static constexpr int kMatchHandle = 3;
    static constexpr int kLowCPHandle = 6;
    static constexpr int kMatchMP = 10;
    static constexpr int kMatchCP = 0;

    Ref<KZPCtrlList> m_ctrlList;
    Ref<Object> m_pfItem;
    Ref<Object> m_objSearch; ///< the Add tab's sub-tabs and search input
    Ref<Object> m_objFind;   ///< the search input's row
    Ref<TextInput> m_inputFind;
    Ref<Button> m_btnSendAll;
    Ref<Label> m_lblCount;

    eTab m_eCurTab = eTab::List;
    int m_iPressedItem = 0;
    bool m_bJustPropertyChanged = false;
    bool bPresentResult = true; ///< no present request is outstanding
    bool m_bIsGuide = false;
    int m_iAskedClub = 0; ///< the club of this screen's own friend request still unanswered, or 0

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdatePanel() override;
    void OnReceiveData(const std::any& data) override;
    void OnReceiveFriendList(const CFriendList& list);

    void OnClickTab(int tab);
    void OnClickSubTabAdd(int sub);
    void OnClickFriendFind();
    void OnClickRefresh();
    void OnClickFriendAdd(int id);
    void OnClickFriendAccept(int id);
    void OnClickFriendReject(int id);
    void OnClickFriendCancel(int id);
    void OnClickFriendDel();
    void OnClickFriendDetails(int id);
    void OnClickFriendTrophy(int id);
    void OnClickSendAll();
    void OnClickFriendMatch(int id);
    void OnClickFriendInvitation() {}
    void OnPopupOK(int handle);
    void OnPopupCancel(int /*handle*/) {}
    void OnLanguageChanged();

    /// A successful change: kind 0 delete, 1 add, 2 withdraw, 3 accept, 4 refuse.
    void OnFriendResult(int kind, int result);
    void OnFriendPresentResult(int result);
    void OnFriendInviteSuccess(int param);

    /// Opens the screen on that tab at its next showing.
    void SetGuideEnter(int tab);

    void UpdateControls();
    void UpdateSendAll();

    /// Whether the friend request just answered is this screen's own, and not one sent from a club card;
    /// forgets it either way.
    bool TakeOwnRequest() { return std::exchange(m_iAskedClub, 0) > 0; }

    KZPCtrlItemFriend* Row(int clubId) const;

private:
    void Press(int id) { m_iPressedItem = id; }
    std::string PressedName() const;
    void RemovePressedRow();
    void ShowCount();

    CFriendList m_cShownList; ///< the last list received, to write the rows again in another language
    Routine OnSendAll();
    Routine OnDelayMessage();
};

/// The replies of the ten friend calls, which reach the friends screen while it is shown.
void AddFriendReplies(ReplyTable& replies);

} // namespace prxm2
