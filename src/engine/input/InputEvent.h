#pragma once

#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace engine {

enum class Key {
    // clang-format off
    Other, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count,
    // clang-format on
};

enum class PointerButton { Primary, Secondary };

struct PointerEvent {
    enum class Kind { Move, Down, Up, Wheel };

    Kind kind = Kind::Move;
    Vec2 pixel{0};
    PointerButton button = PointerButton::Primary;
    float wheel = 0;
};

struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
    bool control = false;
    bool shift = false;
};

struct TextEvent {
    std::string text;
    bool composing = false; ///< the input method's unfinished text, which replaces the last such
};

/// The user closed the window.
struct CloseEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, CloseEvent>;

} // namespace engine
