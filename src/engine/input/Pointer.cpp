// The half of Input that turns pointer events into hovers, presses, clicks and drags.

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr double kDoubleClickSeconds = 0.35;
constexpr double kLongPressSeconds = 0.6;

Object* TopmostAt(Vec2 point) {
    const std::vector<Object*> found = Input::ObjectsAt(point);
    return found.empty() ? nullptr : found.front();
}

Object* IfAccepting(Object* object) {
    return object && object->sense.touch == Touch::Accept ? object : nullptr;
}

// Does nothing for an empty reference, so callers need not check for one.
template <typename... Values>
void Tell(const Ref<Object>& object, void (Component::*callback)(Values...), Values... values) {
    if (object)
        object->Notify([&](Component& component) { (component.*callback)(values...); });
}

/// The nearest object that takes drags in that direction; failing that, the nearest that takes any.
Object* DragTaker(Object* origin, Vec2 movement) {
    // Equal amounts count as Y. A movement of (9, 4) wants X, so a parent that takes X or Both is
    // preferred to a nearer object that takes only Y.
    const DragAxes wanted = std::abs(movement.x) > std::abs(movement.y) ? DragAxes::X : DragAxes::Y;
    Object* fallback = nullptr;
    for (Object* object = origin; object; object = object->Parent()) {
        const DragAxes drags = IfAccepting(object) ? object->sense.drags : DragAxes::None;
        if (drags == wanted || drags == DragAxes::Both)
            return object;
        if (!fallback && drags != DragAxes::None)
            fallback = object;
    }
    return fallback;
}

} // namespace

void Input::Handle(const PointerEvent& event) {
    // Every pointer event carries a position, so a press, release or wheel turn acts where it
    // happened, not where the last move ended.
    MovePointer(Canvas::ToPixels().Inverse()(event.pixel));
    if (event.kind == PointerEvent::Kind::Down && !m_press)
        BeginPress(event.button);
    else if (event.kind == PointerEvent::Kind::Up && m_press && m_press->button == event.button)
        EndPress();
    else if (event.kind == PointerEvent::Kind::Wheel)
        TurnWheel(event.wheel);
}

void Input::MovePointer(Vec2 position) {
    Vec2 delta = position - std::exchange(m_pointer, position);
    if (!m_press || delta == Vec2(0))
        return;
    if (!m_press->moved) {
        // Until the threshold is reached, distance is measured from the start, and the first
        // OnDrag covers all of it. From x = 100, a move to 105 does nothing; a move on to 109
        // starts a drag with 9, not 4.
        delta = position - m_press->start;
        if (glm::length(delta) < kDragThreshold)
            return;
        BeginDrag();
    }
    Tell(m_press->dragged, &Component::OnDrag, delta);
}

void Input::BeginPress(PointerButton button) {
    Object* origin = TopmostAt(m_pointer);
    m_press = Press{button, m_pointer, Time::RealNow(), origin, IfAccepting(origin)};
    // A press on nothing clears the focus, as does one on an object that only blocks, unless its
    // takesFocus is false.
    if (!origin || origin->sense.takesFocus)
        Focus(IfAccepting(origin));
    Tell(m_press->pressed, &Component::OnPress, true);
}

// With no taker the pressed object hears of the drag, and can still be clicked by letting go over it.
void Input::BeginDrag() {
    Press& press = *m_press;
    const Ref<Object> taker = DragTaker(press.origin.Get(), m_pointer - press.start);
    press.moved = true;
    press.dragged = taker ? taker : press.pressed;
    if (taker)
        press.clicks = false;
    // When a parent takes the drag from a pressed button, the button is let go here; emptying
    // press.pressed keeps EndPress from telling it twice.
    if (press.dragged != press.pressed)
        Tell(std::exchange(press.pressed, nullptr), &Component::OnPress, false);
    Tell(press.dragged, &Component::OnDragStart);
}

void Input::EndPress() {
    const Press press = *std::exchange(m_press, std::nullopt);
    m_buttonReleased = press.button;
    // Settled before the callbacks below, which may move or hide objects; the reference is tested
    // again after them.
    const bool clicks = press.clicks && press.pressed && press.pressed == IfAccepting(TopmostAt(m_pointer));
    Tell(press.dragged, &Component::OnDragEnd);
    Tell(press.pressed, &Component::OnPress, false);
    if (clicks && press.pressed)
        Click(*press.pressed);
}

void Input::Click(Object& object) {
    // A double click forgets the object, so clicks at 0, 0.3 and 0.6 seconds make one double
    // click, not two.
    const bool isDouble = m_lastClicked == object && Time::RealNow() - m_lastClickTime <= kDoubleClickSeconds;
    m_lastClicked = isDouble ? nullptr : &object;
    m_lastClickTime = Time::RealNow();
    // Every component hears the click, even when an earlier one hides the object: a close button still
    // makes its sound.
    std::vector<Component*> listeners;
    object.Notify([&](Component& component) { listeners.push_back(&component); });
    for (Component* listener : listeners)
        listener->Guard([&] { listener->OnClick(); });
    if (isDouble)
        Tell(object, &Component::OnDoubleClick);
}

void Input::TurnWheel(float notches) const {
    // The search climbs the parents whatever their touch setting, so a wheel turn over a plain
    // button still reaches a parent that takes the wheel.
    Object* object = TopmostAt(m_pointer);
    while (object && !object->sense.takesWheel)
        object = object->Parent();
    Tell(object, &Component::OnWheel, notches);
}

void Input::CheckLongPress() {
    if (!m_press || m_press->moved || m_press->held || Time::RealNow() - m_press->time < kLongPressSeconds)
        return;
    // Set first, so that OnLongPress comes once per press. The click still follows on release
    // unless the callback calls CancelClick.
    m_press->held = true;
    Tell(m_press->pressed, &Component::OnLongPress);
}

void Input::UpdateHover() {
    const bool pointing = Canvas::Bounds().Contains(m_pointer) && !(m_press && m_press->dragged);
    const Ref<Object> hovered = pointing ? IfAccepting(TopmostAt(m_pointer)) : nullptr;
    // Read after the hit test, so that any layout work it caused does not count as a change in the
    // next Dispatch.
    m_layoutWorkAtHover = LayoutWorkDone();
    if (hovered == m_hovered)
        return;
    Tell(std::exchange(m_hovered, hovered), &Component::OnHover, false);
    Tell(hovered, &Component::OnHover, true);
}

} // namespace engine
