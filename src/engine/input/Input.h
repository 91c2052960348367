#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace engine {

/// The keyboard and the pointer. Their events reach objects through the callbacks of Component, and what
/// happened in this frame can also be asked here.
class Input {
public:
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    static bool IsKeyHeld(Key key);
    /// Whether Control, or Shift, was held at the last key that went down or up.
    static bool IsControlHeld();
    static bool IsShiftHeld();
    static bool WasButtonReleased(PointerButton button);
    static bool IsButtonHeld(PointerButton button); ///< pressed and not yet released

    /// On the canvas.
    static Vec2 PointerPosition();

    /// Every object at a point of the canvas that does not ignore touches, the topmost first.
    static std::vector<Object*> ObjectsAt(Vec2 point);

    static Object* Hovered();

    /// The object that keys and text go to. A press moves the focus, and hiding the object drops it.
    static Object* Focused();
    static void Focus(Object* object);

    /// Lets the present press end without a click.
    static void CancelClick();

private:
    friend class Engine;

    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    struct Press {
        PointerButton button;
        Vec2 start;
        double time;
        Ref<Object> origin;  ///< what lay under the pointer, even if it only blocks
        Ref<Object> pressed; ///< who has had OnPress(true)
        Ref<Object> dragged;
        bool moved = false;
        bool held = false;
        bool clicks = true;
    };

    void Dispatch(const std::vector<InputEvent>& events);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const CloseEvent& event);
    void Handle(const PointerEvent& event);

    void MovePointer(Vec2 position);
    void BeginPress(PointerButton button);
    void BeginDrag();
    void EndPress();
    void Click(Object& object);
    void TurnWheel(float notches) const;
    void CheckLongPress();
    void UpdateHover();

    Keys m_keysHeld;
    Keys m_keysPressed;
    Keys m_keysReleased;
    Keys m_keysTaken; ///< by the focused object, and not released since
    bool m_control = false;
    bool m_shift = false;
    std::optional<PointerButton> m_buttonReleased;
    Vec2 m_pointer{-1};
    std::optional<Press> m_press;
    Ref<Object> m_hovered;
    Ref<Object> m_focused;
    Ref<Object> m_lastClicked;
    double m_lastClickTime = 0;
    std::int64_t m_layoutWorkAtHover = 0;
};

} // namespace engine
