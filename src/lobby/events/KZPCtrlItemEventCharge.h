#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One step of a charge page: what it needs, its rewards, and the button that claims them, which carries the
/// step's line to the page.
class KZPCtrlItemEventCharge : public KZPCtrl {
public:
    Ref<Label> m_lblLine;
    std::array<Ref<Object>, 3> m_ctrlReward; ///< reward icons
    Ref<Button> m_btnReward;
    Ref<Label> m_lblButtonTitle;

    void SetDataDaily(int line, int complete, int value, int need);
    void SetDataAccum(int line, int complete, int value, int need);

private:
    void SetData(int page, int line, int complete, int value, int need);
};

} // namespace prxm2
