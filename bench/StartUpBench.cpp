#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/Figures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace {

using namespace prxm2;

/// On the wall clock, with every frame drawn and none sooner than a display would take it.
void SkipLogo(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const TempFolder folder;
        TestRun run({.realTime = true});
        run.GetWindow().drawsEveryFrame = true;
        StartGame({.dataDir = folder.Path()});
        run.Frames(2);
        const double time = bench::Milliseconds([&] {
            run.Tap("btnSkip");
            run.RunUntil([] { return !FindTargets("Login").empty(); });
            RequireTarget("Login");
        });
        bench::Report("Start: Login screen drawn after skipping the logo", time, "ms", bench::AtMost(1000));
    }
}
BENCHMARK(SkipLogo)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
