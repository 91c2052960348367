#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/InputEvent.h"

namespace engine {

/// Nothing for an event that the engine has no use for.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 pixelsPerPoint);

} // namespace engine
