/*
 * Measures what a menu costs when nothing on it changes, and what a long list costs when it
 * scrolls. The two still screens read the layout and shaping counters before the measured frames
 * and report the difference afterwards, so the work of building the screen does not count. The
 * frame times of Home and of the list are taken by hand, sorted, and reported as a median, apart
 * from the times the benchmark library prints itself.
 */
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "bench/SignedInGame.h"
#include "engine/draw/Drawing.h"
#include "engine/layout/Layout.h"
#include "engine/text/Font.h"
#include "engine/widgets/ScrollView.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/TestRun.h"

namespace {

using namespace engine;

constexpr int kFrames = 120;

void StillMenu(benchmark::State& state) {
    TestRun run;
    run.GetWindow().drawsEveryFrame = true;
    ShowGallery("en");
    run.Frames(2);
    // Read only after the two frames above, so that the gallery's first layout and shaping stay
    // out of the differences.
    const std::int64_t layout = LayoutWorkDone();
    const std::int64_t shaping = ShapingWorkDone();
    for ([[maybe_unused]] auto frame : state)
        run.Frames();
    bench::Report("Menu: draw calls", LastDrawCalls(), "", bench::AtMost(30));
    bench::Report("Menu: boxes laid out while nothing changes", LayoutWorkDone() - layout, "",
                  bench::AtMost(0));
    bench::Report("Menu: lines shaped while nothing changes", ShapingWorkDone() - shaping, "",
                  bench::AtMost(0));
}
BENCHMARK(StillMenu)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same on the game's own Home over the stadium, once the club has loaded and the server is quiet.
void StillHome(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The game is built and signed in inside the single iteration, so the library's own time
        // includes that, while the times collected below do not.
        prxm2::SignedInGame game;
        game.run.GetWindow().drawsEveryFrame = true;
        // Past the chat's first poll, whose lines come into the ticker one a frame.
        game.run.RunFor(6);
        const std::int64_t layout = LayoutWorkDone();
        const std::int64_t shaping = ShapingWorkDone();
        std::vector<double> times;
        for (int frame = 0; frame < kFrames; ++frame)
            times.push_back(bench::Milliseconds([&] { game.run.Frames(); }));
        // The median needs sorted times: with 120 frames, index 60 is the upper of the two middle
        // ones, and a few slow frames do not move it far.
        std::ranges::sort(times);
        bench::Report("Home: a frame over the stadium", times[kFrames / 2], "ms", bench::AtMost(33));
        bench::Report("Home: draw calls", LastDrawCalls(), "", bench::AtMost(150));
        bench::Report("Home: boxes laid out while nothing changes", LayoutWorkDone() - layout, "",
                      bench::AtMost(0));
        bench::Report("Home: lines shaped while nothing changes", ShapingWorkDone() - shaping, "",
                      bench::AtMost(0));
    }
}
BENCHMARK(StillHome)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The median frame, drawing included, while the list moves from end to end.
double ScrolledFrameTime(int rows) {
    TestRun run;
    run.GetWindow().drawsEveryFrame = true;
    ShowGallery("en", rows);
    ScrollView& list = RequireTarget("list").Require<ScrollView>();
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Without the cast the integer division would give 0 for every frame. Frame 60 gives 0.5,
        // and the last frame 119 / 120, about 0.99.
        list.SetPosition(static_cast<float>(frame) / kFrames);
        times.push_back(bench::Milliseconds([&] { run.Frames(); }));
    }
    std::ranges::sort(times);
    return times[kFrames / 2];
}

void ScrolledList(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // Each call has a TestRun of its own, which is gone before the next begins. The ratio
        // limits growth, not speed: 4 ms against 6 ms gives 1.5 and stays within 2.
        const double few = ScrolledFrameTime(20);
        const double many = ScrolledFrameTime(2000);
        bench::Report("List: a scrolled frame with 20 rows", few, "ms", bench::AtMost(33));
        bench::Report("List: 2,000 rows against 20", many / few, "times", bench::AtMost(2));
    }
}
BENCHMARK(ScrolledList)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
