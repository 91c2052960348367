/*
 * Keeps a fraction from 0 to 1 and draws it as a track sprite with a fill sprite over part of it.
 * Both setters end in SetValueQuietly, which clamps and snaps. SetValue then compares the result
 * with the old value, so a write that snaps back to the same step raises nothing.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"

namespace engine {

void ProgressBar::SetValue(float value) {
    const float before = m_value;
    SetValueQuietly(value);
    if (m_value != before)
        change.Raise();
}

void ProgressBar::SetValueQuietly(float value) {
    // Written so that the result of 0 / 0 reads as empty.
    m_value = value > 0 ? std::min(value, 1.f) : 0;
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide by zero.
    if (steps > 1)
        m_value = std::round(m_value * (steps - 1)) / (steps - 1);
}

void ProgressBar::Draw(Painter& painter) {
    DrawBar(painter, ContentRect(GetObject()));
}

void ProgressBar::DrawBar(Painter& painter, const Rect& bar) const {
    DrawSprite(painter, track, bar, kWhite.WithAlpha(color.a));
    if (m_value <= 0)
        return;
    // A fill above 0 is at least as long as the bar is high: at 0.01 a 200 by 10 bar fills 10
    // units, not 2.
    const float filled = std::max(bar.Width() * m_value, std::min(bar.Height(), bar.Width()));
    DrawSprite(painter, fill, bar.Inside(Insets{{}, {bar.Width() - filled, 0}}.Mirrored(IsMirrored())),
               color);
}

ENGINE_COMPONENT(ProgressBar, Graphic) {
    ENGINE_FIELDS(steps, change);
    type.Property("track", [](ProgressBar& bar, std::string_view name) { bar.track = RequireSprite(name); });
    type.Property("fill", [](ProgressBar& bar, std::string_view name) { bar.fill = RequireSprite(name); });
    type.Property<&ProgressBar::SetValueQuietly>("value");
}

} // namespace engine
