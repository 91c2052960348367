#pragma once

#include "ui/KZPPanel.h"

namespace prxm2 {

/// The Squad screen. The squad editor stands over it as a control of its own, and leaving the screen saves
/// what was changed there.
class KZPPanelSquad : public KZPPanel {
public:
    void OnUpdatePanel() override;
    void OnHide() override;
};

} // namespace prxm2
