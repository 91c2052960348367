#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

// The popups that spend the association's fund: a buff's upgrade and adjustment, and the association's
// level-up. The fund is what the last record said. No request carries what they choose, so Apply only closes.

/// Raises buff n by one level.
class KZPCtrlPopupAssosiationUpgrade : public KZPCtrlPopup {
public:
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblBenefit;
    Ref<Label> m_lblCost;
    Ref<Button> m_btnApply;

    using KZPCtrlPopup::SetPopup;
    void SetPopup(int buff, int level, int fund);
    void OnClickApply() { OnClickExit(); }
};

/// Sets buff n running for 24 or 48 hours, the second at twice the price.
class KZPCtrlPopupAssosiationAdjust : public KZPCtrlPopup {
public:
    static constexpr int kToggleGroup = 44;

    Ref<Label> m_lblTitle;
    Ref<Label> m_lblBenefit;
    std::array<Ref<Label>, 2> m_lblOption;
    std::array<Ref<Label>, 2> m_lblNeeded;
    Ref<Button> m_btnApply;

    int m_iBuff = 0;
    int m_iChoice = 0;
    int m_iCost = 0; ///< of 24 hours
    int m_iFund = 0;

    using KZPCtrlPopup::SetPopup;
    void SetPopup(int buff, int level, int fund, int memberCount);
    void OnClickAdjustType(int idx);
    void OnClickApply();
};

/// Raises the association one level.
class KZPCtrlPopupAssosiationLevelUp : public KZPCtrlPopup {
public:
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblBenefit;
    Ref<Label> m_lblCost;
    Ref<Button> m_btnApply;

    using KZPCtrlPopup::SetPopup;
    void SetPopup(int level, int fund);
    void OnClickApply() { OnClickExit(); }
};

} // namespace prxm2
