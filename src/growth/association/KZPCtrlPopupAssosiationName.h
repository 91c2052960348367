#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A popup that takes one name: an association's for founding and renaming, a club's for an invitation.
/// Apply checks the name and runs the chat filter over it; a name that the filter changes is written back
/// for the user to see, and one that passes closes the popup, since no request carries it.
class KZPCtrlPopupAssosiationName : public KZPCtrlPopup {
public:
    Ref<TextInput> m_inpName;
    Ref<Button> m_btnApply;

    void SetPopup() override;
    void OnHide() override { m_inpName->SetValue(""); }
    void OnClickApply();
};

/// Founds an association. Nothing opens it yet.
class KZPCtrlPopupAssosiationFound : public KZPCtrlPopupAssosiationName {};

/// Invites a club by its name.
class KZPCtrlPopupAssosiationInvite : public KZPCtrlPopupAssosiationName {};

/// Renames the association, which the fund must be able to pay for.
class KZPCtrlPopupAssosiationChangeName : public KZPCtrlPopupAssosiationName {
public:
    using KZPCtrlPopupAssosiationName::SetPopup;
    void SetPopup(int fund);
    void OnClickExit() override;
};

} // namespace prxm2
