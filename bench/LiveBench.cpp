#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <fstream>

#include "bench/Figures.h"
#include "bench/SignedInGame.h"
#include "core/KZPDataManager.h"
#include "engine/draw/Drawing.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"

namespace prxm2 {
namespace {

constexpr int kDrawnFrames = 45;     ///< measured in each view, with shadows off and on
constexpr int kUndrawnFrames = 600;  ///< measured without drawing
constexpr double kSettleSeconds = 1; ///< for a camera to reach its place after a change of view

/// The four views, as the live screen's buttons choose them.
struct View {
    const char* button;
    const char* name;
};
constexpr std::array kViews{View{"btnCamDynamic", "dynamic"}, View{"btnCamStatic", "static"},
                            View{"btnCamWide", "wide"}, View{"btnCamTop", "top"}};

/// The peak resident memory of this process, in MB.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Lets the peak count again from the memory held now, so that earlier figures leave no mark on it.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// A new club that has played its way to a friendly from the tool's Play, with the live screen and its HUD
/// over the match. Held before the kick-off, it waits on the pre-match screen with its countdown stopped.
class RunningMatch : public SignedInGame {
public:
    enum class Until { OpenPlay, KickOff };

    explicit RunningMatch(Until until = Until::OpenPlay) {
        KZPDataManager::inst().Build_IsDevelopMode = true;
        // A match cannot start in the first seconds of the server client.
        run.RunFor(4);
        KZPLiveState::inst().OnClickDebugPlay();
        if (until == Until::KickOff) {
            TapWhenReady("btnAutoStop");
            KZPDataManager::inst().Build_IsDevelopMode = false;
            return;
        }
        Wait([] { return !FindTargets("btnGiveup").empty(); }, "the live screen");
        Wait([] { return KZPLiveState::IsValidCurPlayMode(ePlayState::PlayIng, true); }, "open play");
        // Only the tool's Play needs development mode; a player's match has no development display.
        KZPDataManager::inst().Build_IsDevelopMode = false;
    }

    /// Runs until the ball is in play again, after a goal, a throw-in or any other stop.
    void UntilOpenPlay() {
        Wait([] { return KZPLiveState::IsValidCurPlayMode(ePlayState::PlayIng, true); }, "open play", 60);
    }

    /// The median frame of `count`.
    double Time(int count) {
        std::vector<double> times;
        for (int frame = 0; frame < count; ++frame)
            times.push_back(bench::Milliseconds([&] { run.Frames(); }));
        return Median(std::move(times));
    }
};

/// A match in open play, the live screen and its HUD over it, in each of the four views with the floodlights'
/// shadows off and on; then the game's own work without drawing, and the memory the whole game has needed.
void LiveMatch(benchmark::State& state) {
    ResetPeakMemory();
    for ([[maybe_unused]] auto round : state) {
        RunningMatch match;
        match.run.GetWindow().drawsEveryFrame = true;
        for (const bool shadows : {false, true}) {
            KZPDataManager::inst().m_bShadows = shadows;
            const char* const light = shadows ? "on" : "off";
            for (const View& view : kViews) {
                match.run.Tap(view.button);
                match.run.RunFor(kSettleSeconds);
                match.UntilOpenPlay();
                const std::string name = fmt::format("Live: {} view, shadows {}", view.name, light);
                bench::Report(name, match.Time(kDrawnFrames), "ms", bench::AtMost(shadows ? 50 : 33));
                bench::Report(name + ", draw calls", LastDrawCalls(), "", bench::AtMost(150));
            }
        }
        match.run.GetWindow().drawsEveryFrame = false;
        match.run.Tap("btnCamStatic");
        match.UntilOpenPlay();
        bench::Report("Live: the game's own work a frame, without drawing", match.Time(kUndrawnFrames), "ms",
                      bench::AtMost(0.3));
        bench::Report("Live: peak memory of the whole game", PeakMegabytes(), "MB", bench::AtMost(450));
    }
}
BENCHMARK(LiveMatch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A whole match, from the kick-off on the pre-match screen to the final whistle, with the live players
/// stepping and nothing drawn: game seconds for each second of the wall clock.
void WholeMatch(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        RunningMatch match(RunningMatch::Until::KickOff);
        const double gameStart = Time::Now();
        double wallSeconds = 0;
        bool ended = false;
        wallSeconds =
            bench::Milliseconds([&] {
                match.run.Tap("btnGameStart");
                ended = match.run.RunUntil(
                    [] { return KZPLiveState::IsValidCurPlayMode(ePlayState::GameOver, true); }, 3600);
            }) /
            1000;
        if (!ended)
            throw std::runtime_error("the whole match never reaches its final whistle");
        bench::Report("A whole match without drawing, game seconds a second",
                      (Time::Now() - gameStart) / wallSeconds, "x", bench::AtLeast(50));
    }
}
BENCHMARK(WholeMatch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace prxm2
