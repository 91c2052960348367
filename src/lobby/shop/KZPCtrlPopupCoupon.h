#pragma once

#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Redeems a coupon code (eCtrl::PopupCoupon), opened from the options screen. Its rewards arrive by mail.
class KZPCtrlPopupCoupon : public KZPCtrl {
public:
    Ref<TextInput> m_inputCoupon;

    void SetPopup() override;
    void OnClickApply();
    void OnSuccessConpon();
    void OnClickExit() override { ClosePopup(); }
    void OnHide() override;

    /// A code of English letters and digits only.
    static bool IsValidCode(std::string_view code);
};

} // namespace prxm2
