#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Writes a memo to a club. No call carries a memo yet, so Send only checks that something was written.
class KZPCtrlPopupEMail : public KZPCtrlPopup {
public:
    Ref<TextInput> m_inpTarget;
    Ref<TextInput> m_inpContent;

    /// -1 leaves the recipient to be typed, 0 writes to everyone, and any other ID to that club.
    void SetPopup(int targetID, const std::string& targetName);
    void OnClickSend();
    void OnSuccessSend() { OnClickExit(); }
    void OnHide() override;
};

} // namespace prxm2
