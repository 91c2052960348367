#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// An ability's bar, with a second behind it that shows a gain or a loss.
class KZPCtrlAbiltySlider : public KZPCtrl {
public:
    Ref<ProgressBar> m_sliderBase;
    Ref<ProgressBar> m_sliderChange;
    Ref<Graphic> m_sprChange; ///< what takes the colour; the change bar itself when empty

    // For its owner to fill.
    Ref<Label> m_lblContent1;
    Ref<Label> m_lblContent2;
    Ref<Label> m_lblContent3;

    void SetValue(int base, int change, int max, bool useColor) const;
};

} // namespace prxm2
