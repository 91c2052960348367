#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Renderer;

/// Where the game is seen and where its input comes from.
class Window {
public:
    virtual ~Window() = default;

    virtual Size PixelSize() const = 0;

    /// What happened since the last call, in order.
    virtual std::vector<InputEvent> PollEvents() = 0;

    /// Null when there is nothing to draw with. Otherwise it lives as long as the window.
    virtual Renderer* GetRenderer() = 0;

    /// False while nobody would see a frame, which is then not drawn.
    virtual bool IsVisible() const = 0;
    virtual void Present() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Text events come only between these two. The input method shows its choices beside `pixels`.
    virtual void StartTextInput(const Rect& pixels) = 0;
    virtual void StopTextInput() = 0;
};

} // namespace engine
