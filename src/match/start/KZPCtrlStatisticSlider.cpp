#include "match/start/KZPCtrlStatisticSlider.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

/// The home share of the two; the middle when there is nothing to share.
float HomeShare(int home, int away) {
    const int total = home + away;
    return total == 0 ? 0.5f : static_cast<float>(home) / static_cast<float>(total);
}

} // namespace

void KZPCtrlStatisticSlider::SetStatistic(int homeStat, int awayStat, int homeCondi, int awayCondi) {
    m_lblStats[0]->SetText(Format("{0}", homeStat));
    m_lblStats[1]->SetText(Format("{0}", awayStat));
    const std::array conditions{homeCondi, awayCondi};
    for (size_t side = 0; side < conditions.size(); ++side) {
        if (m_lblCondition[side])
            m_lblCondition[side]->SetText(Format(conditions[side] > 0 ? "+{0}" : "{0}", conditions[side]));
    }
    m_sliderBase->SetValue(HomeShare(homeStat + homeCondi, awayStat + awayCondi));
}

void KZPCtrlStatisticSlider::SetReaultStatistic(int home, int away, bool bIsPercent) {
    const char* unit = bIsPercent ? "%" : "";
    m_lblStats[0]->SetText(Format("{0}{1}", home, unit));
    m_lblStats[1]->SetText(Format("{0}{1}", away, unit));
    m_sliderBase->SetValue(HomeShare(home, away));
}

ENGINE_COMPONENT(KZPCtrlStatisticSlider, KZPCtrl) {
    ENGINE_FIELDS(m_lblStats, m_lblCondition, m_sliderBase);
}

} // namespace prxm2
