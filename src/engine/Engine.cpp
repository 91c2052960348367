/*
 * Runs the game frame by frame and gives static access to the host's services through the one
 * current engine. Run measures wall time and hands it to RunFrame, which takes the clock, the
 * world, the routines and the drawing through a fixed order. These parts are run state, fetched by
 * type and ended by the destructor. The static functions go through the current engine, so they
 * need one to exist.
 */
#include "engine/Engine.h"

#include <cassert>
#include <thread>

#include "engine/Window.h"
#include "engine/draw/Drawing.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A little under a 60 Hz frame, so that the display's own pace wins where there is one.
constexpr std::chrono::microseconds kShortestFrame{16'000};
/// While nobody sees the window, ten frames a second keep the game's time, input and replies going.
constexpr std::chrono::microseconds kUnseenFrame{100'000};

Engine* current = nullptr;

} // namespace

Engine::Engine(const Host& host) : m_host(host), m_random(host.seed) {
    assert(!current && "only one engine runs at a time");
    current = this;
    // Gives the canvas its size at once, for code that lays things out before the first frame.
    Canvas::FollowWindow(host.window.PixelSize());
}

Engine::~Engine() {
    // Raised first, so that code run by the teardown already sees IsQuitRequested() as true. The
    // current engine is cleared last, because that code may still call the static functions.
    m_quitRequested = true;
    RunState<World>().Quit();
    detail::EndRun();
    current = nullptr;
}

void Engine::RunFrame(double realSeconds) {
    Time& time = RunState<Time>();
    World& world = RunState<World>();
    Scheduler& routines = RunState<Scheduler>();

    time.BeginFrame(realSeconds);
    m_host.http.Poll();
    Canvas::FollowWindow(m_host.window.PixelSize());
    RunState<Scenes>().Advance();

    // The body may run several times in a frame or not at all. It comes before the input is
    // dispatched, so events polled in this frame reach their handlers after these steps.
    while (time.NextFixedStep()) {
        DebugLines::BeginFixedStep();
        world.Step(&Component::OnFixedStep);
        routines.Resume(Scheduler::Moment::FixedStep);
        DebugLines::EndFixedStep();
    }
    RunState<Input>().Dispatch(m_host.window.PollEvents());
    world.StartNewComponents();
    world.Step(&Component::OnFrame);
    routines.Resume(Scheduler::Moment::Frame);
    world.Step(&Component::OnLateFrame);

    // Layout follows OnLateFrame so that drawing shows what this frame changed. It is updated even
    // while the window is unseen.
    UpdateLayout();
    if (m_host.window.IsVisible()) {
        Draw();
        m_host.window.Present();
    }
    DebugLines::EndFrame();
    routines.Resume(Scheduler::Moment::EndOfFrame);
    world.EndFrame();
}

void Engine::Draw() {
    if (Renderer* renderer = m_host.window.GetRenderer())
        DrawCanvas(*renderer);
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point previous = Clock::now(); !m_quitRequested;) {
        const Clock::time_point now = Clock::now();
        RunFrame(std::chrono::duration<double>(now - previous).count());
        previous = now;
        // The wait counts from the start of the frame, so the work is part of it: after 5 ms of
        // work a visible window sleeps about 11 ms, and after 20 ms not at all.
        std::this_thread::sleep_until(now + (m_host.window.IsVisible() ? kShortestFrame : kUnseenFrame));
    }
}

void Engine::Quit() {
    current->m_quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return current->m_quitRequested;
}

Window& Engine::GetWindow() {
    return current->m_host.window;
}

HttpClient& Engine::Http() {
    return current->m_host.http;
}

AudioDevice* Engine::Audio() {
    return current->m_host.audio;
}

Random& Engine::Randomness() {
    return current->m_random;
}

const std::string& Engine::SystemLocale() {
    return current->m_host.locale;
}

std::chrono::system_clock::time_point Engine::Date() {
    using namespace std::chrono;
    // The system clock is not read here. The date advances with the engine's real time, and the
    // cast drops what is finer than the clock's tick.
    return current->m_host.startDate +
           duration_cast<system_clock::duration>(duration<double>(Time::RealNow()));
}

} // namespace engine
