#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The points at the end of each day of a world-ranking season, as seven bars that fill one after another.
/// Only the days that have points are shown; today shows the points so far.
class KZPCtrlLeagueInfo : public KZPCtrl {
public:
    static constexpr int kDays = 7;
    static constexpr int kLowPoint = 800;   ///< an empty bar, and below it
    static constexpr int kHighPoint = 2100; ///< a full bar, and above it

    std::array<Ref<ProgressBar>, kDays> m_ctrlSlider;
    std::array<Ref<Label>, kDays> m_lblDays; ///< optional captions of the bars
    std::array<float, kDays> m_destValue{};  ///< what each bar grows to
    int index = 0;                           ///< the bar being drawn

    /// From 0 to 1.
    static float BarValue(int point);

    /// A `curDay` beyond the season draws nothing.
    void SetData(const CWorldRankingDailyList& list, int curDay, int curPoint);
    /// Writes the bars' captions in the current language.
    void NameDays();

    void OnCreate() override;
    void OnHide() override;

private:
    Routine StartDraw();
    void ClearBars();
};

} // namespace prxm2
