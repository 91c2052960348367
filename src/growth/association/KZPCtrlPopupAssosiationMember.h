#pragma once

#include <array>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

// The popups of one member: the day's donation, and handing a role over to another member. No request
// carries what they choose, so they only close.

/// One of three donations a day, each paid in SP or GP for contribution and auto-play tickets.
class KZPCtrlPopupAssosiationDonation : public KZPCtrlPopup {
public:
    static constexpr int kToggleGroup = 2;

    std::array<Ref<Label>, 3> m_lblChoice;
    std::array<Ref<Label>, 3> m_lblPrice;
    Ref<Button> m_btnDonate;

    int m_iChoice = 0; ///< 1..3, 0 for none

    void SetPopup() override;
    void OnClickType(int idx);
    void OnClickDonate();
};

/// Makes another member the leader (choice 2) or the sub-leader (choice 1), after a confirm.
class KZPCtrlPopupAssosiationMandate : public KZPCtrlPopup {
public:
    static constexpr int kToggleGroup = 2;

    Ref<Label> m_lblName;

    int m_iTarget = -1;
    std::string m_szName;
    int m_iChoice = 0;

    using KZPCtrlPopup::SetPopup;
    void SetPopup(int target, const std::string& name);
    void OnClickType(int idx) { m_iChoice = idx; }
    void OnClickApply();
    void OnPopupOK(int /*handle*/) { OnClickExit(); }
    void OnPopupCancel(int /*handle*/) { OnClickExit(); }
};

} // namespace prxm2
