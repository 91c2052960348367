#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/http/Http.h"
#include "tests/support/Targets.h"
#include "tests/support/TestWindow.h"

namespace engine {

struct RunOptions {
    Size size{1280, 720};
    std::uint64_t seed = 1;
    HttpClient* http = nullptr; ///< without one, no request ever connects
    bool realTime = false;      ///< keeps to the wall clock, for a server in another process
    bool keepsLog = true;       ///< every line in `LogLines`, which a long run may not want; errors are kept
};

/// An engine on simulated time at 60 frames a second, with a user who works it through real input. Targets.h
/// says how things are named. Whatever cannot be done throws DataError.
class TestRun {
public:
    explicit TestRun(const RunOptions& options = {});

    /// Ends the run and begins an empty one. The date goes on from where it was.
    void RestartEngine();

    /// Adds a layout, given as text, to the active scene.
    Object& Load(std::string_view xml);

    // Time. Nothing moves once the game has asked to quit.
    void Frames(int count = 1);
    void RunFor(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    // Input.
    void Tap(std::string_view target) { Hold(target, 0); }
    void Hold(std::string_view target, double seconds) { HoldAt(TouchPoint(target), seconds); }
    void HoldAt(Vec2 point, double seconds);
    void Drag(std::string_view from, std::string_view to);
    void DragBy(std::string_view from, Vec2 distance);
    void Hover(std::string_view target);
    void TurnWheel(std::string_view target, float notches);
    void Reveal(std::string_view target);                        ///< turns the wheel until it is in view
    void Type(std::string_view target, const std::string& text); ///< in place of what the input holds
    void PressKey(Key key, bool control = false, bool shift = false);
    // The same at points of the canvas.
    void Point(PointerEvent::Kind kind, Vec2 point, float wheel = 0);
    void DragBetween(Vec2 from, Vec2 to);

    Image Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

    TestWindow& GetWindow() { return m_window; }

    /// Every line logged so far, of any level.
    const std::vector<std::string>& LogLines() const { return m_log; }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    RunOptions m_options;
    std::vector<std::string> m_log;
    std::vector<std::string> m_errors;
    ScopedLogSink m_logSink;
    TestWindow m_window;
    std::unique_ptr<HttpClient> m_offline;
    std::optional<Engine> m_engine;
};

/// The path of a file under tests/.
std::filesystem::path TestFile(const std::filesystem::path& name);

} // namespace engine
