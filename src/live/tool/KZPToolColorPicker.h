#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// Hue (0 to 360), saturation and brightness (0 to 1) of a colour, and back. Opacity is left out.
std::array<float, 3> ToHsv(Color color);
Color FromHsv(const std::array<float, 3>& hsv, float alpha = 1);

/// The look editor's colour picker: hue, saturation and brightness sliders over a swatch of the colour and
/// its hexadecimal text. Only a move of the user's raises `change`.
class KZPToolColorPicker : public Component {
public:
    std::array<Ref<Slider>, 3> m_sliders; ///< hue, saturation, brightness
    Ref<Sprite> m_sprSwatch;
    Ref<Label> m_lblHex;
    Event change;

    Color Value() const { return m_color; }
    /// Shows that colour, without telling anyone.
    void SetValue(Color color);

    void OnChangeChannel();

private:
    void ShowColor();

    Color m_color = kWhite;
};

} // namespace prxm2
