#pragma once

#include <memory>

#include "engine/Window.h"

namespace engine {

/// A window without a display, whose input a test supplies. It starts a real renderer only when something
/// must be drawn.
class TestWindow final : public Window {
public:
    explicit TestWindow(Size pixels) : m_size(pixels) {}

    bool drawsEveryFrame = false;

    void Send(InputEvent event) { m_events.push_back(std::move(event)); }
    /// As when the user resizes the window; the canvas follows in the next frame. The renderer keeps the size
    /// that it was made with, so only a window that has drawn nothing yet may change.
    void Resize(Size pixels) { m_size = pixels; }
    bool HasDrawn() const { return m_offscreen != nullptr; }
    bool IsTakingText() const { return m_takingText; }

    Size PixelSize() const override { return m_size; }
    std::vector<InputEvent> PollEvents() override { return std::exchange(m_events, {}); }
    Renderer* GetRenderer() override;
    bool IsVisible() const override { return drawsEveryFrame; }
    void Present() override;
    std::string Clipboard() const override { return m_clipboard; }
    void SetClipboard(const std::string& text) override { m_clipboard = text; }
    void StartTextInput(const Rect&) override { m_takingText = true; }
    void StopTextInput() override { m_takingText = false; }

private:
    Size m_size;
    std::vector<InputEvent> m_events;
    std::string m_clipboard;
    bool m_takingText = false;
    std::unique_ptr<Window> m_offscreen;
};

} // namespace engine
