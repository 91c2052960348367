/*
 * Adds a knob to ProgressBar and sets the value from where the pointer is. Draw and FollowPointer
 * both measure along Travel, which keeps the knob under the pointer. A press or a drag jumps
 * straight to the pointer.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"

namespace engine {

void Slider::OnCreate() {
    GetObject().sense.touch = Touch::Accept;
    GetObject().sense.drags = DragAxes::Both;
}

/// Where the knob's centre can go.
Rect Slider::Travel() const {
    const Rect room = ContentRect(GetObject());
    // Leaves half a knob free at each end: 200 units of room and a knob of 24 give 176, so the
    // knob stays inside at 0 and 1.
    return Rect::Around(room.Center(), {room.Width() - knobSize, thickness});
}

void Slider::Draw(Painter& painter) {
    const Rect travel = Travel();
    DrawBar(painter, travel);
    const Vec2 center = travel.PointAt({IsMirrored() ? 1 - Value() : Value(), 0.5f});
    DrawSprite(painter, knob, Rect::Around(center, Vec2(knobSize)), kWhite);
}

void Slider::OnPress(bool pressed) {
    if (pressed)
        FollowPointer();
    else
        release.Raise();
}

void Slider::FollowPointer() {
    const float x = ToCanvas(GetObject()).Inverse()(Input::PointerPosition()).x;
    const float fraction = (x - Travel().min.x) / Travel().Width();
    // A pointer beyond the ends gives a fraction outside 0 to 1, which SetValue clamps.
    SetValue(IsMirrored() ? 1 - fraction : fraction);
}

ENGINE_COMPONENT(Slider, ProgressBar) {
    ENGINE_FIELDS(knobSize, thickness, release);
    type.Property("knob", [](Slider& slider, std::string_view name) { slider.knob = RequireSprite(name); });
}

} // namespace engine
