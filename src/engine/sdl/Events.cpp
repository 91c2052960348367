/*
 * Translates SDL events into the engine's input events and returns nothing for the rest.
 * TranslateEvent chooses by event type and leaves mouse buttons and keys to the helpers above it.
 * SDL gives mouse positions in window points, so each is multiplied by pixelsPerPoint to get
 * pixels.
 */
#include "engine/sdl/Events.h"

namespace engine {
namespace {

// Several codes may lead to one key: Android's back button acts as Escape, and the keypad's Enter
// as Enter.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},        {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

// Relies on the enumerators after `first` being consecutive, for F1 to F12 and for A to Z.
Key After(Key first, int distance) {
    return static_cast<Key>(static_cast<int>(first) + distance);
}

Key TranslateKey(const SDL_Keysym& key) {
    for (const auto& [code, translated] : kKeys) {
        if (key.sym == code)
            return translated;
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return After(Key::F1, key.sym - SDLK_F1);
    // SDL's letter codes are lowercase ASCII whether or not Shift is held: 'c' is 99 and 'a' is
    // 97, so it lands 2 after Key::A.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return After(Key::A, key.sym - SDLK_a);
    // On a keyboard without Latin letters the shortcuts go by the key's place.
    if (key.sym > 0x7F && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return After(Key::A, key.scancode - SDL_SCANCODE_A);
    return Key::Other;
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, Vec2 pixelsPerPoint) {
    // The middle and side buttons produce no event.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return std::nullopt;
    return PointerEvent{event.state == SDL_PRESSED ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                        Vec2(event.x, event.y) * pixelsPerPoint,
                        event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary};
}

} // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
    case SDL_QUIT: return CloseEvent{};
    case SDL_MOUSEMOTION: return PointerEvent{.pixel = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, pixelsPerPoint);
    // Both wheel axes fold into one number: 1 up gives 1, and 1 to the right gives -1.
    case SDL_MOUSEWHEEL:
        return PointerEvent{.kind = PointerEvent::Kind::Wheel,
                            .pixel = Vec2(event.wheel.mouseX, event.wheel.mouseY) * pixelsPerPoint,
                            .wheel = event.wheel.preciseY - event.wheel.preciseX};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, and each repeat becomes another pressed
        // event.
        return KeyEvent{TranslateKey(event.key.keysym), event.type == SDL_KEYDOWN,
                        (event.key.keysym.mod & KMOD_CTRL) != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0};
    case SDL_TEXTINPUT: return TextEvent{event.text.text, false};
    // The flag marks text that an input method is still composing, unlike the finished text above.
    case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
    default: return std::nullopt;
    }
}

} // namespace engine
