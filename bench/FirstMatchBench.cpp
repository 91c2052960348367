#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Figures.h"
#include "live/KZPLiveManager.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/ClubRun.h"
#include "tests/support/MatchWatcher.h"

namespace prxm2 {
namespace {

constexpr int kClubs = 20;
constexpr int kMatchesAClub = 10;

bool WinsFirstStage(int seed) {
    if (!KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Arcade, ArcadeClub(kFirstArcadeStage), nullptr))
        return false;
    setenv("KESTROVA_SEED", std::to_string(seed).c_str(), 1);
    KZPLiveMarshalling::Interface_CreateFootballGame();
    unsetenv("KESTROVA_SEED");
    const sGameState result = FinishMatch();
    return result.iScore[sGameState::kHome] > result.iScore[sGameState::kAway];
}

/// A newcomer's first match should be a win.
void NewClubsInTheFirstArcadeStage(benchmark::State& state) {
    int wins = 0;
    for ([[maybe_unused]] auto _ : state) {
        ClubRun run;
        for (int club = 0; club < kClubs; ++club) {
            run.SignIn(fmt::format("Club{}", club));
            for (int match = 0; match < kMatchesAClub; ++match)
                wins += WinsFirstStage(club * kMatchesAClub + match);
        }
    }
    bench::Report("A new club wins the first arcade stage", 100.0 * wins / (kClubs * kMatchesAClub), "%",
                  bench::AtLeast(85));
}
BENCHMARK(NewClubsInTheFirstArcadeStage)->Iterations(1);

} // namespace
} // namespace prxm2
