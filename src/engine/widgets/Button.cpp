#include "engine/widgets/Button.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

constexpr Color kPressedShade{0.78f, 0.78f, 0.8f, 1};
// A disabled button fades into what lies behind it as well as darkening: darkening alone leaves a coloured
// button looking much like an enabled one.
constexpr Color kDisabledShade{0.62f, 0.64f, 0.7f, 0.45f};
constexpr float kHoverGlow = 0.18f;

} // namespace

void Button::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    Refresh();
}

void Button::OnHide() {
    m_hovered = m_pressed = false;
    Refresh();
}

void Button::OnHover(bool over) {
    m_hovered = over;
    Refresh();
}

void Button::OnPress(bool pressed) {
    m_pressed = pressed;
    Refresh();
}

void Button::OnLongPress() {
    if (longPress.IsEmpty())
        return;
    Input::CancelClick();
    longPress.Raise();
}

void Button::Refresh() {
    Object& object = GetObject();
    object.sense.touch = IsEnabled() ? Touch::Accept : Touch::Block;
    object.look.shade = !IsEnabled() ? kDisabledShade : m_pressed ? kPressedShade : kWhite;
    object.look.glow = m_hovered && !m_pressed ? kHoverGlow : 0;
}

ENGINE_COMPONENT(Button, Component) {
    ENGINE_FIELDS(click, doubleClick, longPress);
    type.Property<&Button::SetEnabled>("enabled");
}

} // namespace engine
