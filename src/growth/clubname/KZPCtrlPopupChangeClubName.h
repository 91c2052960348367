#pragma once

#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Renames the club. It stays open until the server has accepted the name.
class KZPCtrlPopupChangeClubName : public KZPCtrlPopup {
public:
    Ref<TextInput> m_inpClubName;

    void SetPopup() override;
    void OnHide() override { m_inpClubName->SetValue(""); }

    void OnClickApply();
    void OnSuccessChangeClubName();
};

} // namespace prxm2
