#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/Figures.h"
#include "core/KZPDataManager.h"
#include "engine/draw/Drawing.h"
#include "live/KZPLiveManager.h"
#include "live/preview/KZPCtrlPreviewPlayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace {

using namespace prxm2;

/// The login screen over the stadium with a footballer in 3D before it, as the player and kit popups show
/// him: his own picture, filmed with his shadows, on top of the menu's frame, at 1280x720.
void PreviewOverTheStadium(benchmark::State& state) {
    const TempFolder folder;
    TestRun run{{.size = Size(1280, 720)}};
    run.GetWindow().drawsEveryFrame = true;
    StartGame({.dataDir = folder.Path()});
    run.Frames(2);
    run.Tap("btnSkip");
    run.RunUntil([] { return !FindTargets("Login").empty() && KZPLiveManager::inst().IsPreloaded(); });
    auto& preview =
        run.Load(R"(<Panel width="320" height="480"><Include file="live/preview/preview.xml"/></Panel>)")
            .Child(0)
            .Require<KZPCtrlPreviewPlayer>();
    preview.ReadyPlayer(KZPDataManager::inst().m_mapPlayer.begin()->iLicenseID, 0);
    run.RunUntil([&] { return !preview.bLoading; });
    run.RunFor(1);

    std::vector<double> times;
    for ([[maybe_unused]] auto frame : state)
        times.push_back(bench::Milliseconds([&] { run.Frames(); }));
    std::ranges::sort(times);
    bench::Report("Preview: a footballer in 3D over a menu", times[times.size() / 2], "ms",
                  bench::AtMost(33));
    bench::Report("Preview: a footballer in 3D over a menu, draw calls", LastDrawCalls(), "",
                  bench::AtMost(150));
}
BENCHMARK(PreviewOverTheStadium)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
