#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The terms and the privacy policy. Declining them quits the game.
class KZPCtrlPopupSignup : public KZPCtrl {
public:
    Ref<Button> m_btnAgree;
    std::array<Ref<Toggle>, 2> m_chkButton;

    void SetPopup() override;
    void OnClickExit() override;
    void OnBackKey() override {} ///< closing it would leave the login screen empty

    void OnClickCheckBox();
    void OnClickView(int page);
    void OnClickAgree();
    void OnClickDone() { OnClickExit(); }
};

} // namespace prxm2
