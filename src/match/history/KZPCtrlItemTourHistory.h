#pragma once

#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The tournament box of the season history: how many 512-club and 1024-club tournaments the club has won.
class KZPCtrlItemTourHistory : public KZPCtrl {
public:
    Ref<Label> m_lbl512;
    Ref<Label> m_lbl1024;

    void OnShow() override;
};

} // namespace prxm2
