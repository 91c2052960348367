// Twenty arcade matches in a row, played as a player plays them, must leave no more memory held than the
// first.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "bench/Figures.h"
#include "bench/SignedInGame.h"

namespace prxm2 {
namespace {

constexpr int kMatches = 20;

/// What the allocator has handed out and not had back, in MB.
double AllocatedMegabytes() {
    const struct mallinfo2 figures = mallinfo2();
    return static_cast<double>(figures.uordblks + figures.hblkhd) / (1 << 20);
}

/// The resident memory of this process, in MB, once the allocator has returned what it can.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// From the arcade screen: the first stage's confirm, the match to its end and the result's way back.
void PlayFirstStage(SignedInGame& game) {
    game.TapWhenReady("btnStart");
    game.TapWhenReady("PopupGameStart/btnOK");
    game.Wait([] { return !FindTargets("btnGiveup").empty(); }, "the live screen", 60);
    game.Wait([] { return FindTargets("btnGiveup").empty(); }, "the end of the match", 600);
    game.TapWhenReady("PopupLiveResult/btnContinue");
    game.Wait([] { return IsTappable("btnStart"); }, "the arcade screen again");
    game.UntilQuiet();
}

double Growth(double first, double last) {
    return 100 * (last - first) / first;
}

void MatchesInARow(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The game's log goes on growing in a test's run, and nowhere in a player's.
        SignedInGame game(false);
        // A match cannot start in the first seconds after signing in.
        game.run.RunFor(4);
        game.TapWhenReady("btnArcade");
        PlayFirstStage(game);
        const double allocated = AllocatedMegabytes();
        const double resident = ResidentMegabytes();
        for (int match = 1; match < kMatches; ++match)
            PlayFirstStage(game);
        bench::Report("20 matches: memory allocated after the first (context)", allocated, "MB");
        bench::Report("20 matches: allocated memory grown by the other 19",
                      Growth(allocated, AllocatedMegabytes()), "%", bench::AtMost(5));
        bench::Report("20 matches: resident memory after the first (context)", resident, "MB");
        bench::Report("20 matches: resident memory grown by the other 19",
                      Growth(resident, ResidentMegabytes()), "%", bench::AtMost(5));
    }
}
BENCHMARK(MatchesInARow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace prxm2
