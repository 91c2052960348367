/*
 * Drives an engine on simulated time and works it through a TestWindow as a user would. Input
 * becomes events queued on the window, and frames run after each one, so a press and its release
 * never share a frame. Pointer input goes through Point and keys through PressKey, while target
 * names become canvas points by way of TouchPoint, which throws when a target cannot be touched.
 * The log sink collects lines and errors for as long as the run lives, across engine restarts.
 */
#include "tests/support/TestRun.h"

#include <fstream>
#include <thread>

#include "engine/base/DataError.h"
#include "engine/base/Files.h"
#include "engine/draw/Renderer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/xml/Layouts.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 60;
// Moves between press and release, one a frame, so a drag travels for 12 / 60 = 0.2 seconds.
constexpr int kDragFrames = 12;
// A fixed noon in UTC, so that a run off the wall clock starts at the same moment each time.
constexpr auto kFirstDate = std::chrono::sys_days(2026y / 3 / 2) + 12h;

// Answers with a call that already holds its result, so Poll has nothing to do.
class OfflineClient final : public HttpClient {
    std::shared_ptr<const HttpCall> Send(const HttpRequest&) override {
        return std::make_shared<HttpCall>(HttpCall{HttpResult::NeverConnected});
    }
    void Poll() override {}
};

} // namespace

// Members are built in the order of the header: the log vectors come before the sink that writes
// to them, and the engine comes last, once its window and client exist.
TestRun::TestRun(const RunOptions& options)
    : m_options(options), m_logSink([this](LogLevel level, std::string_view line) {
          if (m_options.keepsLog)
              m_log.emplace_back(line);
          // Errors are kept even when keepsLog is off; when it is on, they go into both lists.
          if (level == LogLevel::Error)
              m_errors.emplace_back(line);
      }),
      m_window(options.size), m_offline(std::make_unique<OfflineClient>()) {
    RestartEngine();
}

void TestRun::RestartEngine() {
    // Must be read before emplace, which destroys the old engine. Real time wins over the old
    // engine's date, and the fixed date serves only the first start.
    const auto date = m_options.realTime ? std::chrono::system_clock::now()
                      : m_engine         ? Engine::Date()
                                         : kFirstDate;
    // The seed goes up with each restart: with the default options the first engine gets 1 and the
    // next 2, which is still repeatable.
    m_engine.emplace(
        Host{m_window, m_options.http ? *m_options.http : *m_offline, nullptr, m_options.seed++, date});
}

Object& TestRun::Load(std::string_view xml) {
    return Layouts::LoadText(xml, Scenes::Active());
}

void TestRun::Frames(int count) {
    for (; count > 0 && !Engine::IsQuitRequested(); --count) {
        const auto start = std::chrono::steady_clock::now();
        m_engine->RunFrame(kFrameSeconds);
        // Sleeps only for what is left of the frame, so a frame that took longer than 1/60 second
        // is followed at once by the next.
        if (m_options.realTime)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
    }
}

void TestRun::RunFor(double seconds) {
    // Rounds to whole frames: 1.5 seconds are 90 frames, and 0 seconds are none.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool TestRun::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time and succeeds even after a quit.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= limitSeconds || Engine::IsQuitRequested())
            return false;
        Frames();
    }
    return true;
}

void TestRun::Point(PointerEvent::Kind kind, Vec2 point, float wheel) {
    // Events carry window pixels while callers give canvas points, hence the conversion.
    m_window.Send(PointerEvent{.kind = kind, .pixel = Canvas::ToPixels()(point), .wheel = wheel});
    Frames();
}

// The pointer leaves afterwards, as a finger does, so nothing stays lit in a screenshot.
void TestRun::HoldAt(Vec2 point, double seconds) {
    Point(PointerEvent::Kind::Down, point);
    // Runs no frame for a tap, which holds for 0 seconds; the press has already had its own frame.
    RunFor(seconds);
    Point(PointerEvent::Kind::Up, point);
    Point(PointerEvent::Kind::Move, Vec2(-1));
}

void TestRun::Drag(std::string_view from, std::string_view to) {
    // Only the start must be touchable. The end is the centre of its object, even if that is
    // covered or disabled.
    DragBetween(TouchPoint(from), CanvasRect(RequireTarget(to)).Center());
}

void TestRun::DragBy(std::string_view from, Vec2 distance) {
    const Vec2 start = TouchPoint(from);
    DragBetween(start, start + distance);
}

void TestRun::DragBetween(Vec2 from, Vec2 to) {
    Point(PointerEvent::Kind::Down, from);
    // Counts from 1 so that the last move lands exactly on the end before the release: from x 0 to
    // 120 the moves go to 10, 20 and so on up to 120.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        Point(PointerEvent::Kind::Move, glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    Point(PointerEvent::Kind::Up, to);
    Point(PointerEvent::Kind::Move, Vec2(-1));
}

void TestRun::Hover(std::string_view target) {
    // Unlike a tap or a drag, this leaves the pointer on the target.
    Point(PointerEvent::Kind::Move, TouchPoint(target));
}

void TestRun::TurnWheel(std::string_view target, float notches) {
    Point(PointerEvent::Kind::Wheel, TouchPoint(target), notches);
}

void TestRun::Reveal(std::string_view target) {
    constexpr int kMostTurns = 2000;
    // Uses RequireTarget, as TouchPoint would throw for an object that is still out of view.
    const Ref<Object> object = RequireTarget(target);
    // The search starts at the parent, so a target that is itself a scroll view is not scrolled by
    // its own content. With no scroll view above it, nothing is done.
    const Ref<ScrollView> view = object->Parent()->GetAbove<ScrollView>();
    for (int turn = 0; view && turn < kMostTurns; ++turn) {
        // Clamped because an object near the end cannot reach the view's start: with its offset at
        // 900, a maximum of 600 and the view at 200, the distance is 400, not 700.
        const float distance = std::clamp(view->OffsetOf(*object), 0.f, view->MaxOffset()) - view->Offset();
        if (std::abs(distance) < 1)
            return Point(PointerEvent::Kind::Move, Vec2(-1));
        Point(PointerEvent::Kind::Wheel, CanvasRect(view->GetObject()).Center(),
              -distance / ScrollView::kWheelStep);
        // The next distance has to be measured from a view at rest.
        RunUntil([&] { return !view->IsSpringing(); });
    }
    if (view)
        throw DataError(std::string(target) + " cannot be scrolled into view");
}

void TestRun::Type(std::string_view target, const std::string& text) {
    Tap(target);
    if (!m_window.IsTakingText())
        throw DataError(std::string(target) + " takes no text");
    // Selects all that the input holds, so that the new text replaces it. Empty text has nothing
    // to replace it with, so Backspace deletes the selection instead.
    PressKey(Key::A, true);
    if (text.empty())
        return PressKey(Key::Backspace);
    m_window.Send(TextEvent{text});
    Frames();
}

void TestRun::PressKey(Key key, bool control, bool shift) {
    for (const bool down : {true, false}) {
        m_window.Send(KeyEvent{key, down, control, shift});
        Frames();
    }
    // One more frame after the release, so a key press takes three frames in all.
    Frames();
}

Image TestRun::Screenshot() {
    // Draws first, since the test window calls itself invisible by default and the frames before
    // may not have drawn.
    m_engine->Draw();
    return m_window.GetRenderer()->Read();
}

void TestRun::SaveScreenshot(const std::filesystem::path& file) {
    // Flushes before the check, so that a failed write shows as well as a file that could not be
    // opened.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(Screenshot()) << std::flush))
        throw DataError("cannot write " + file.string());
}

std::filesystem::path TestFile(const std::filesystem::path& name) {
    return InstallFolder() / "share/prxm2-tests" / name;
}

} // namespace engine
