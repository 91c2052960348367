/*
 * Provides the engine's Window on top of an SDL window with an OpenGL ES context, and reads the
 * system's locale. OpenWindow sets SDL's hints, constructs an SdlWindow and calls Open on it. A
 * failing step leaves its reason in SDL's error string, from which OpenWindow copies it. SDL's
 * window coordinates are in points and the engine's are in pixels, so PixelsPerPoint converts for
 * both mouse events and text input.
 */
#include "engine/base/Files.h"
#include "engine/gl/GlRenderer.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/Subsystem.h"

namespace engine {
namespace {

constexpr Size kSmallestWindow{640, 295};
constexpr Size kIconSize{128, 128};

class SdlWindow final : public Window {
public:
    /// False on failure, with the reason left in SDL.
    bool Open(const WindowOptions& options) {
        if (!m_video.IsStarted()) {
            SDL_SetError("no display was found");
            return false;
        }
        if (!CreateWindowAndContext(options))
            return false;
        SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
        // An interval of 1 makes Present wait for the display's refresh; offscreen drawing has no
        // reason to wait.
        SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
        // SDL 2 can begin with text input on, so it is turned off until StartTextInput asks for
        // it.
        SDL_StopTextInput();
        SetIcon(options.icon);
        // Comes after CreateWindowAndContext, since GL calls need the context that it made
        // current.
        m_renderer = MakeGlRenderer();
        if (!m_renderer)
            SDL_SetError("the graphics driver cannot run the shaders");
        return m_renderer != nullptr;
    }

    Size PixelSize() const override {
        Size size(0);
        // Larger than the window's size in points on a high-density display.
        SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
        return size;
    }

    std::vector<InputEvent> PollEvents() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The scale is asked for afresh with each event, so a change of size or display counts
            // from the next one.
            if (std::optional<InputEvent> translated = TranslateEvent(event, PixelsPerPoint()))
                events.push_back(std::move(*translated));
        }
        return events;
    }

    Renderer* GetRenderer() override { return m_renderer.get(); }

    bool IsVisible() const override {
        // A window merely covered by others still counts as visible.
        return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    void Present() override { SDL_GL_SwapWindow(m_window.get()); }

    std::string Clipboard() const override {
        // SDL allocates this text, and the handle frees it after the returned string has taken its
        // copy.
        const SdlHandle<char> text(SDL_GetClipboardText(), [](char* bytes) { SDL_free(bytes); });
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void StartTextInput(const Rect& pixels) override {
        // At 2 pixels per point, pixel 300 becomes point 150.
        const Size corner(pixels.min / PixelsPerPoint());
        const Size size(pixels.Size() / PixelsPerPoint());
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        // Set before input starts, so that an input method can place its candidate list beside the
        // text.
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }

    void StopTextInput() override { SDL_StopTextInput(); }

private:
    bool CreateWindowAndContext(const WindowOptions& options) {
        // SDL applies these attributes to windows and contexts created afterwards, so they come
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags));
        if (m_window)
            m_context.reset(SDL_GL_CreateContext(m_window.get()));
        // Without a window no context is tried, so this one test reports either failure.
        return m_context != nullptr;
    }

    void SetIcon(const std::filesystem::path& file) {
        std::optional<Image> icon = RasterizeSvg(ReadFile(file).value_or(""), kIconSize);
        // An icon that cannot be read or drawn is no failure; the window opens without it.
        if (!icon)
            return;
        const SdlHandle<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->size.x, icon->size.y, 32,
                                               icon->size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        // SDL copies the icon's pixels, so the surface and the image may go at the end of this
        // method.
        SDL_SetWindowIcon(m_window.get(), surface.get());
    }

    Vec2 PixelsPerPoint() const {
        Size points(0);
        SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
        // A drawable 2560 wide in a window of 1280 points gives 2. The max avoids dividing by zero
        // when a side is 0.
        return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // renderer goes while its context exists, the context before its window, and the window before
    // the video subsystem.
    Subsystem m_video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window> m_window{nullptr, SDL_DestroyWindow};
    SdlHandle<void> m_context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace

std::string SystemLocale() {
    // The list and its strings are one allocation, so a single SDL_free releases them all.
    const SdlHandle<SDL_Locale> locales(SDL_GetPreferredLocales(), [](SDL_Locale* all) { SDL_free(all); });
    if (!locales || !locales->language)
        return "en";
    // The country may be missing, and then the language stands alone, as in "ko".
    return std::string(locales->language) + (locales->country ? std::string("_") + locales->country : "");
}

std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) {
    // Left to itself SDL falls back to drawing unseen, which would leave a player waiting for a window.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The click that gives the window focus is also delivered as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Constructing the window also constructs its video subsystem, so the hints above have to be
    // set by now.
    auto window = std::make_unique<SdlWindow>();
    if (window->Open(options))
        return window;
    // Copied before the return destroys the window, as SDL calls made in the teardown could
    // replace the message.
    error = SDL_GetError();
    return nullptr;
}

} // namespace engine
