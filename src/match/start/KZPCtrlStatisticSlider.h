#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A two-sided home/away bar: the pre-match comparison of an ability group, or a statistic of the result.
/// The bar's value is the home side's share.
class KZPCtrlStatisticSlider : public KZPCtrl {
public:
    std::array<Ref<Label>, 2> m_lblStats;     ///< home, away
    std::array<Ref<Label>, 2> m_lblCondition; ///< pre-match only
    Ref<ProgressBar> m_sliderBase;

    /// The groups' sums and what the condition adds to them. With nothing on either side the bar is even.
    void SetStatistic(int homeStat, int awayStat, int homeCondi, int awayCondi);
    void SetReaultStatistic(int home, int away, bool bIsPercent);

    /// Half when both are 0.
    static float Share(int home, int away);
};

} // namespace prxm2
