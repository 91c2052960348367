#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A chooser of engrave items for one slot, kept for a screen that wants one; the description's own list
/// does the choosing on the detail page.
class KZPCtrlEngraveSelector : public KZPCtrl {
public:
    int m_playerID = -1;
    int m_slot = -1;

    /// The parent is not used.
    void SetPopup(Object* parent, int playerID, int slot);
    void OnClickExit() override { Hide(); }
};

} // namespace prxm2
