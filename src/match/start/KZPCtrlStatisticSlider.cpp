/*
 * Shows a home and an away number with a bar filled by the home side's share. SetStatistic adds a
 * condition amount to each side, while SetReaultStatistic takes plain figures.
 */
#include "match/start/KZPCtrlStatisticSlider.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

std::string Signed(int value) {
    return Format(value > 0 ? "+{0}" : "{0}", value);
}

} // namespace

float KZPCtrlStatisticSlider::Share(int home, int away) {
    const int total = home + away;
    // 30 against 10 gives 0.75. The test for 0 avoids a division by zero.
    return total == 0 ? 0.5f : static_cast<float>(home) / static_cast<float>(total);
}

void KZPCtrlStatisticSlider::SetStatistic(int homeStat, int awayStat, int homeCondi, int awayCondi) {
    m_lblStats[0]->SetText(Format("{0}", homeStat));
    m_lblStats[1]->SetText(Format("{0}", awayStat));
    if (m_lblCondition[0])
        m_lblCondition[0]->SetText(Signed(homeCondi));
    if (m_lblCondition[1])
        m_lblCondition[1]->SetText(Signed(awayCondi));
    // The labels show the bare sums, but the bar includes the condition: 100 with -10 against 90
    // with 0 stands at 0.5.
    m_sliderBase->SetValue(Share(homeStat + homeCondi, awayStat + awayCondi));
}

void KZPCtrlStatisticSlider::SetReaultStatistic(int home, int away, bool bIsPercent) {
    const char* unit = bIsPercent ? "%" : "";
    m_lblStats[0]->SetText(Format("{0}{1}", home, unit));
    m_lblStats[1]->SetText(Format("{0}{1}", away, unit));
    m_sliderBase->SetValue(Share(home, away));
}

ENGINE_COMPONENT(KZPCtrlStatisticSlider, KZPCtrl) {
    ENGINE_FIELDS(m_lblStats, m_lblCondition, m_sliderBase);
}

} // namespace prxm2
