#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/Figures.h"
#include "core/KZPDataManager.h"
#include "engine/draw/Drawing.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace {

using namespace prxm2;

/// The game started and on its login screen.
class StartedGame {
public:
    StartedGame() {
        run.GetWindow().drawsEveryFrame = true;
        StartGame({.dataDir = folder.Path()});
        run.Frames(2);
        run.Tap("btnSkip");
        run.RunUntil([] { return !FindTargets("Login").empty(); });
        run.RunFor(1);
    }

    /// The median frame.
    double Time(benchmark::State& state) {
        std::vector<double> times;
        for ([[maybe_unused]] auto frame : state)
            times.push_back(bench::Milliseconds([&] { run.Frames(); }));
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    const TempFolder folder;
    TestRun run{{.size = Size(1280, 720)}};
};

/// The login screen over the floodlit stadium, which the backdrop camera films as it flies, at 1280x720.
void MenuOverTheStadium(benchmark::State& state) {
    StartedGame game;
    bench::Report("Stadium: a menu over the stadium", game.Time(state), "ms", bench::AtMost(33));
    bench::Report("Stadium: a menu over the stadium, draw calls", LastDrawCalls(), "", bench::AtMost(150));
}
BENCHMARK(MenuOverTheStadium)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The empty stadium through the match's side camera, the floodlights' shadows off or on: what the
/// footballers and the overlays have left of a live frame's time.
void EmptyStadiumLive(benchmark::State& state) {
    const bool shadows = state.range(0) != 0;
    StartedGame game;
    KZPDataManager::inst().m_bShadows = shadows;
    KZPLiveCameraManager::inst().ChangeCameraMode(eLiveCamMode::NewStatic);
    game.run.Frames(2);
    const std::string name = shadows ? "Stadium: the empty stadium live, shadows on"
                                     : "Stadium: the empty stadium live, shadows off";
    bench::Report(name, game.Time(state), "ms", bench::AtMost(shadows ? 50 : 33));
    bench::Report(name + ", draw calls", LastDrawCalls(), "", bench::AtMost(150));
    KZPLiveCameraManager::inst().EnableCamera(false);
}
BENCHMARK(EmptyStadiumLive)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
