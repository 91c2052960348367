/*
 * Divides a group's stat sum by the stats in a group and shows that average in the labels and,
 * where there is one, on the gauge, which takes it as a fraction of a full 100.
 */
#include "club/ability/KZPCtrlAbilityElement.h"

#include <cmath>

#include "club/Abilities.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr float kFullGauge = 100;

} // namespace

void KZPCtrlAbilityElement::SetAbilityElementByRounding(float stat) {
    const float value = stat / kStatsPerGroup;
    m_lblStat1->SetText(std::to_string(KZPGlobal::CalcRounding(value)));
    if (m_sprMaxGage)
        m_sprMaxGage->SetValue(value / kFullGauge);
}

void KZPCtrlAbilityElement::SetAbilityElementByFloat(float stat) {
    const float value = stat / kStatsPerGroup;
    const int whole = static_cast<int>(value);
    m_lblStat1->SetText(std::to_string(whole));
    // A sum of 435 over six stats is 72.5: the first label gets "72", and "0.5" loses its leading
    // zero to give ".5". The absolute value keeps a minus sign out of this part.
    m_lblStat2->SetText(Format("{0:0.0}", std::abs(value - whole)).substr(1));
    if (m_sprMaxGage)
        m_sprMaxGage->SetValue(value / kFullGauge);
}

ENGINE_COMPONENT(KZPCtrlAbilityElement, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_sprMaxGage, m_lblStat1, m_lblStat2);
}

} // namespace prxm2
