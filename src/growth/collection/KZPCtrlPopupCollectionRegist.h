#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The collection screen's chooser of a card to register. Its list and button belong to the screen.
class KZPCtrlPopupCollectionRegist : public KZPCtrl {
public:
    void SetPopup() override { OpenPopup(); }
    void OnClickExit() override { ClosePopup(); }
    void OnHide() override;
};

} // namespace prxm2
