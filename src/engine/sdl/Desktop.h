#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Window.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

struct WindowOptions {
    std::string title;
    Size size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;     ///< draws without a display
    std::filesystem::path icon; ///< an SVG file
};

/// A resizable window with an OpenGL ES 3 renderer. Null, with the reason in `error`, when none can be made.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error);

/// The user's first choice of language and country, such as "ko_KR".
std::string SystemLocale();

/// Null when there is no audio device.
std::unique_ptr<AudioDevice> OpenAudio();

} // namespace engine
