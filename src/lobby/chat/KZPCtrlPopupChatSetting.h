#pragma once

#include <array>

#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The chat's settings: which kinds of line the first tab shows, and the blocked senders, each with a button
/// that frees it. The filters are written to the settings when it closes.
class KZPCtrlPopupChatSetting : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlCutoffView;
    Ref<Object> m_ctrlCitoffPref; ///< a row: "lblTitle" and "btnRelease"
    std::array<Ref<Toggle>, 3> m_chkButton;

    void SetPopup() override;
    void OnClickCheckBox();
    void OnUpdateCutoffList();
    void OnClickCutoffRelease(int index);
    void OnClickExit() override;
    void OnBackKey() override { OnClickExit(); }
};

} // namespace prxm2
