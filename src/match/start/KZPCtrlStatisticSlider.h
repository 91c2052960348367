#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A two-sided bar, home against away: the pre-match comparison of an ability group, or a figure of the
/// result. The bar fills from the home side by the home share.
class KZPCtrlStatisticSlider : public KZPCtrl {
public:
    std::array<Ref<Label>, 2> m_lblStats;     ///< home, away
    std::array<Ref<Label>, 2> m_lblCondition; ///< home, away; optional, pre-match only
    Ref<ProgressBar> m_sliderBase;

    /// The pre-match comparison: the values, their condition bonuses, and the share of their sums.
    void SetStatistic(int homeStat, int awayStat, int homeCondi, int awayCondi);

    /// A figure of the result, with "%" when it is a percentage. Two zeros sit in the middle.
    void SetReaultStatistic(int home, int away, bool bIsPercent);
};

} // namespace prxm2
