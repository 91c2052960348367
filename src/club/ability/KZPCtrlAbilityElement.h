#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The value of one ability group, with a gauge. Both setters take the sum of the group's six stats.
class KZPCtrlAbilityElement : public KZPCtrl {
public:
    Ref<Label> m_lblTitle;
    Ref<ProgressBar> m_sprMaxGage; ///< optional
    Ref<Label> m_lblStat1;         ///< the whole part
    Ref<Label> m_lblStat2;         ///< the point and first decimal

    void SetAbilityElementByRounding(float stat);
    void SetAbilityElementByFloat(float stat);
};

} // namespace prxm2
