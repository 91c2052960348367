#pragma once

#include <array>
#include <functional>
#include <memory>

#include "club/MailReplies.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemMail;

/// The club's mailbox. Every mail carries one item, which the user receives into the club or deletes, one
/// mail at a time (the screen's one-request guard `m_Msg`, whose `idx` is the mail concerned); get-all
/// receives in turn every mail whose item is received automatically. The list comes in the stored order,
/// newest first (0) or oldest first (1), and after a delete in order 0.
class KZPPanelMail : public KZPPanel, public MailDisplay {
public:
    static constexpr int kMaxMP = 9999;
    static constexpr int kMaxCP = 100;
    static constexpr int kNotEnoughSlot = 105; ///< its OK opens the shop's page of squad places
    static constexpr int kOrderGroup = 18;

    /// What a receipt opens: the card reveal and the box opening.
    struct Links {
        std::function<void(std::shared_ptr<CPlayerList> card, bool bWithPlayers)> openCardReveal;
        std::function<void(const CReceiveItemList& items)> openRewardBox;
    } links;

    Ref<KZPCtrlList> m_ctrlList;
    Ref<Object> m_pfItem; ///< the row's template
    Ref<Label> m_lblCount;
    Ref<Button> m_btnGetAll;
    std::array<Ref<Toggle>, 2> m_tglOrder; ///< by order

    bool bIsDelete = false;
    int m_iFailCount = 0; ///< get-all's position, which failures and skipped mails advance
    bool m_bLockControls = false;

    void OnCreate() override;
    void OnHide() override;
    void OnUpdatePanel() override;

    // MailDisplay
    void SetMailList(const CMailList& list) override;
    void OnSuccessMail(int result, bool bGet, const CReceiveItemList& items) override;

    void OnClickListOrder();
    void OnClickOrder(int order); ///< an order button: the other order, or nothing
    void OnClickRefresh();
    bool OnClickMailGet(int idx);
    void OnClickMailDel(int idx);
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);
    void OnClickGetAll();
    void OnClickMemo();
    void UpdateControls(bool bOnce);
    /// The rows' texts are made in the language of their day, so the list is asked for again.
    void OnLanguageChanged();

    /// The rows that are listed, in their order.
    std::vector<KZPCtrlItemMail*> Rows() const;

private:
    Routine OnSetList(CMailList list);
    Routine OnGetAll();

    KZPCtrlItemMail* Row(int mailID) const;
    void ShowOrder();
    void RequestList() const;
    /// The local checks of a receipt, and the request. Sets `refused` when a check stopped it.
    bool Receive(int idx, bool& refused);
    void Received(const KZPCtrlItemMail& row, const CReceiveItemList& items);
    void RemoveRow(int mailID);
};

} // namespace prxm2
