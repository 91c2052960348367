/*
 * Draws a value and its change as two bars: the base bar ends at the smaller of the old and new
 * values, the change bar at the larger.
 */
#include "ui/KZPCtrlAbiltySlider.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr Color kLoss{0, 0.45f, 1, 1};
constexpr Color kGain{1, 0.27f, 0, 1};

} // namespace

void KZPCtrlAbiltySlider::SetValue(int base, int change, int max, bool useColor) const {
    const auto share = [max](int value) {
        // A max of 0 or less gives empty bars instead of a division by zero.
        return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    };
    // With base 60, change -10 and max 100, the base bar stands at 0.5 and the change bar at 0.6,
    // so the lost tenth shows.
    m_sliderBase->SetValue(share(std::min(base, base + change)));
    m_sliderChange->Show(change != 0);
    if (change == 0)
        return;
    m_sliderChange->SetValue(share(std::max(base, base + change)));
    if (useColor)
        (m_sprChange ? *m_sprChange : *m_sliderChange).color = change < 0 ? kLoss : kGain;
}

ENGINE_COMPONENT(KZPCtrlAbiltySlider, KZPCtrl) {
    ENGINE_FIELDS(m_sliderBase, m_sliderChange, m_sprChange, m_lblContent1, m_lblContent2, m_lblContent3);
}

} // namespace prxm2
