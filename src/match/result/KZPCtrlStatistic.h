#pragma once

#include <array>

#include "live/marshalling/EngineRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlStatisticSlider;

/// The figures of a match, home against away: shots, shots on target, possession, passes, tackles,
/// interceptions, fouls, corners, free kicks and penalties.
class KZPCtrlStatistic : public KZPCtrl {
public:
    static constexpr int kBars = 10;

    std::array<Ref<KZPCtrlStatisticSlider>, kBars> m_resulBar;

    void SetStatistic(const sGameState& state);
};

} // namespace prxm2
