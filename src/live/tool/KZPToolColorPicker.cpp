/*
 * Converts between colours and hue, saturation and brightness, and keeps three sliders, a swatch
 * and a text in step with one colour. SetValue drives the sliders from a colour quietly;
 * OnChangeChannel goes the other way and raises `change`.
 */
#include "live/tool/KZPToolColorPicker.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

std::array<float, 3> ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    // Grey has no hue and gets 0, which also avoids dividing by a zero range.
    float hue = 0;
    if (range > 0) {
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / range + 6, 6.f);
        else if (high == color.g)
            hue = (color.b - color.r) / range + 2;
        else
            hue = (color.r - color.g) / range + 4;
    }
    return {hue * 60, high > 0 ? range / high : 0, high};
}

Color FromHsv(const std::array<float, 3>& hsv, float alpha) {
    const auto [hue, saturation, value] = hsv;
    // Each channel is the brightness less the part of the saturation that its distance from the hue takes.
    const auto channel = [&](float n) {
        // For a pure hue of 120, n = 5, 3 and 1 give k = 1, 5 and 3, hence 0, 1 and 0: green.
        const float k = std::fmod(n + hue / 60, 6.f);
        return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {channel(5), channel(3), channel(1), alpha};
}

void KZPToolColorPicker::SetValue(Color color) {
    m_color = color;
    const std::array<float, 3> hsv = ToHsv(color);
    // The sliders run from 0 to 1, so the hue is divided by 360 here and multiplied again in
    // OnChangeChannel.
    m_sliders[0]->SetValueQuietly(hsv[0] / 360);
    m_sliders[1]->SetValueQuietly(hsv[1]);
    m_sliders[2]->SetValueQuietly(hsv[2]);
    ShowColor();
}

void KZPToolColorPicker::OnChangeChannel() {
    // No slider stands for opacity, so the old one is carried over.
    m_color = FromHsv({m_sliders[0]->Value() * 360, m_sliders[1]->Value(), m_sliders[2]->Value()}, m_color.a);
    ShowColor();
    change.Raise();
}

void KZPToolColorPicker::ShowColor() {
    if (m_sprSwatch)
        m_sprSwatch->color = m_color.WithAlpha(1);
    if (m_lblHex)
        m_lblHex->SetText(Utils::ColorToHex(m_color));
}

ENGINE_COMPONENT(KZPToolColorPicker, Component) {
    ENGINE_FIELDS(m_sliders, m_sprSwatch, m_lblHex, change);
    ENGINE_HANDLERS(OnChangeChannel);
}

} // namespace prxm2
