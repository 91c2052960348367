#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Random.h"

namespace engine {

class AudioDevice;
class HttpClient;
class Window;

/// The outside world as the engine is given it. All of it must outlive the engine.
struct Host {
    Window& window;
    HttpClient& http;
    AudioDevice* audio = nullptr; ///< without one the game runs silent
    std::uint64_t seed = 0;
    std::chrono::system_clock::time_point startDate;
    std::string locale = "en_GB"; ///< the system's language and country
};

/// One run of the game. Only one exists at a time, and destroying it ends every object and run state.
class Engine {
public:
    explicit Engine(const Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that covers `realSeconds`: fixed steps, input, OnStart, OnFrame, routines,
    /// OnLateFrame, drawing, end-of-frame routines, destruction.
    void RunFrame(double realSeconds);

    /// Draws the present state without moving time.
    void Draw();

    /// Runs frames by the wall clock, sleeping between them, and longer while the window is not seen, until
    /// asked to quit.
    void Run();

    /// Asks the run to end. The current frame still finishes.
    static void Quit();
    static bool IsQuitRequested();

    static Window& GetWindow();
    static HttpClient& Http();
    static AudioDevice* Audio();
    static Random& Randomness();
    static const std::string& SystemLocale();

    /// The host's start date plus the real time since.
    static std::chrono::system_clock::time_point Date();

private:
    Host m_host;
    Random m_random;
    bool m_quitRequested = false;
};

} // namespace engine
