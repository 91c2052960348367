/*
 * Answers questions about the keyboard, the pointer and the focus, and hands each frame's events
 * to objects. The static functions work on the Input kept by RunState. Dispatch clears the marks
 * of the last batch, drops the focus from a hidden object, handles the events in order, and then
 * checks for a long press and updates the hover. Key presses and releases therefore last until the
 * next Dispatch, while held keys persist.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/base/EnumName.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Visible.h"
#include "engine/scene/RunState.h"

namespace engine {

bool Input::WasKeyPressed(Key key) {
    return RunState<Input>().m_keysPressed[Index(key)];
}

bool Input::WasKeyReleased(Key key) {
    return RunState<Input>().m_keysReleased[Index(key)];
}

bool Input::IsKeyHeld(Key key) {
    return RunState<Input>().m_keysHeld[Index(key)];
}

bool Input::IsControlHeld() {
    return RunState<Input>().m_control;
}

bool Input::IsShiftHeld() {
    return RunState<Input>().m_shift;
}

bool Input::WasButtonReleased(PointerButton button) {
    return RunState<Input>().m_buttonReleased == button;
}

bool Input::IsButtonHeld(PointerButton button) {
    const Input& input = RunState<Input>();
    return input.m_press && input.m_press->button == button;
}

Vec2 Input::PointerPosition() {
    return RunState<Input>().m_pointer;
}

std::vector<Object*> Input::ObjectsAt(Vec2 point) {
    std::vector<Object*> found;
    for (const VisibleObject& each : VisibleObjects()) {
        if (each.object->sense.touch != Touch::Ignore && each.Contains(point))
            found.push_back(each.object);
    }
    std::ranges::reverse(found);
    return found;
}

Object* Input::Hovered() {
    return RunState<Input>().m_hovered.Get();
}

Object* Input::Focused() {
    return RunState<Input>().m_focused.Get();
}

void Input::Focus(Object* object) {
    Object* previous = Focused();
    if (object == previous)
        return;
    RunState<Input>().m_focused = object;
    if (previous)
        previous->Notify([](Component& component) { component.OnFocus(false); });
    // OnFocus(false) may itself have moved the focus, and then this object must not be told that
    // it has it.
    if (object && object == Focused())
        object->Notify([](Component& component) { component.OnFocus(true); });
}

void Input::CancelClick() {
    if (auto& press = RunState<Input>().m_press)
        press->clicks = false;
}

void Input::Dispatch(const std::vector<InputEvent>& events) {
    m_keysPressed.reset();
    m_keysReleased.reset();
    m_buttonReleased.reset();
    if (m_focused && !m_focused->IsShown())
        Focus(nullptr);
    for (const InputEvent& event : events)
        std::visit([this](const auto& each) { Handle(each); }, event);
    CheckLongPress();
    // An object can move under a still pointer, so a change in the layout counter also calls for a
    // new hover.
    if (!events.empty() || m_layoutWorkAtHover != LayoutWorkDone())
        UpdateHover();
}

void Input::Handle(const KeyEvent& event) {
    const size_t key = Index(event.key);
    m_control = event.control;
    m_shift = event.shift;
    if (!event.down) {
        // Only a key seen as held counts as released. Down and up in one batch leave it pressed
        // and released, but not held.
        m_keysReleased[key] = m_keysReleased[key] || m_keysHeld[key];
        m_keysHeld[key] = m_keysTaken[key] = false;
        return;
    }
    // A key that the focused object took is never seen as held, so its release is not seen either. That
    // goes for its repeats too, which may come after the object has given up the focus.
    bool taken = false;
    // Once one component takes the key, the || keeps the rest from being asked.
    if (m_focused)
        m_focused->Notify([&](Component& component) { taken = taken || component.OnKey(event); });
    m_keysTaken[key] = m_keysTaken[key] || taken;
    // Repeats find the key already held, so only the first down event marks it pressed.
    if (!m_keysTaken[key] && !m_keysHeld[key])
        m_keysHeld[key] = m_keysPressed[key] = true;
}

void Input::Handle(const TextEvent& event) {
    if (m_focused)
        m_focused->Notify([&](Component& component) { component.OnText(event); });
}

void Input::Handle(const CloseEvent&) {
    Engine::Quit();
}

} // namespace engine
