#pragma once

#include "ui/KZPPanel.h"

namespace prxm2 {

/// The Player screen: the player popup fills it, beside the card list.
class KZPPanelPlayer : public KZPPanel {
public:
    void OnUpdatePanel() override;
    void OnHide() override;
};

} // namespace prxm2
