#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Figures.h"
#include "live/KZPLiveManager.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/ClubRun.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/MatchWatcher.h"

namespace prxm2 {
namespace {

constexpr int kClubs = 20;
constexpr int kMatchesAClub = 10;

constexpr int kMissions = 5;

std::optional<sGameState> PlayFirstStage(int seed) {
    if (!KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Arcade, ArcadeClub(kFirstArcadeStage), nullptr))
        return std::nullopt;
    setenv("KESTROVA_SEED", std::to_string(seed).c_str(), 1);
    KZPLiveMarshalling::Interface_CreateFootballGame();
    unsetenv("KESTROVA_SEED");
    return FinishMatch();
}

bool IsWon(const sGameState& result) {
    return result.iScore[sGameState::kHome] > result.iScore[sGameState::kAway];
}

/// As the result screen tests an arcade mission after a win, the shown possession being one more.
bool Meets(const sGameState& result, const sDataArcadeMission& mission) {
    constexpr size_t home = sGameState::kHome;
    return IsWon(result) && result.iScore[home] >= mission.iScore &&
           result.iPossetion[home] + 1 >= mission.iPossetion &&
           result.iShootCount[home] >= mission.iShooting &&
           result.iPassRate[home] >= mission.iPassSuccessRate;
}

/// A newcomer's first match should be a win.
void NewClubsInTheFirstArcadeStage(benchmark::State& state) {
    std::vector<sGameState> results;
    for ([[maybe_unused]] auto _ : state) {
        ClubRun run;
        for (int club = 0; club < kClubs; ++club) {
            run.SignIn(fmt::format("Club{}", club));
            for (int match = 0; match < kMatchesAClub; ++match) {
                if (const auto result = PlayFirstStage(club * kMatchesAClub + match))
                    results.push_back(*result);
            }
        }
    }
    const double matches = kClubs * kMatchesAClub;
    bench::Report("A new club wins the first arcade stage",
                  100.0 * std::ranges::count_if(results, IsWon) / matches, "%", bench::AtLeast(85));
    // Every mission should be within a newcomer's reach, the harder ones in fewer matches.
    for (int id = 1; id < kMissions; ++id) {
        const sDataArcadeMission& mission = ShippedTables().m_mapArcadeMission.Get(id);
        const auto met =
            std::ranges::count_if(results, [&](const sGameState& result) { return Meets(result, mission); });
        bench::Report(fmt::format("... and meets arcade mission {} in it", id), 100.0 * met / matches, "%",
                      bench::AtLeast(10));
    }
}
BENCHMARK(NewClubsInTheFirstArcadeStage)->Iterations(1);

} // namespace
} // namespace prxm2
