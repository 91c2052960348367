#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <tuple>

#include "bench/Figures.h"
#include "club/Abilities.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "live/teams/TableTeams.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/ClubRun.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/MatchWatcher.h"

namespace prxm2 {
namespace {

constexpr int kClubs = 20;
constexpr int kMatchesAClub = 10;

constexpr int kMissions = 5;

/// Plays a match against that opponent as its mode's screen starts it, the engine seeded.
std::optional<sGameState> Play(eKZPMatchType mode, std::shared_ptr<CClubInfo> opponent, int seed) {
    if (!KZPLiveManager::inst().BeginLiveMode(mode, std::move(opponent), nullptr))
        return std::nullopt;
    setenv("KESTROVA_SEED", std::to_string(seed).c_str(), 1);
    KZPLiveMarshalling::Interface_CreateFootballGame();
    unsetenv("KESTROVA_SEED");
    return FinishMatch();
}

/// The results of `kClubs` new clubs playing `kMatchesAClub` matches each against the opponents made.
std::vector<sGameState> PlayNewClubs(ClubRun& run, eKZPMatchType mode,
                                     const std::function<std::shared_ptr<CClubInfo>()>& opponent) {
    std::vector<sGameState> results;
    for (int club = 0; club < kClubs; ++club) {
        run.SignIn(fmt::format("{}Club{}", static_cast<int>(mode), club));
        for (int match = 0; match < kMatchesAClub; ++match) {
            if (const auto result = Play(mode, opponent(), club * kMatchesAClub + match))
                results.push_back(*result);
        }
    }
    return results;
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
        results = PlayNewClubs(run, eKZPMatchType::Arcade, [] { return ArcadeClub(kFirstArcadeStage); });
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

/// The national team's strength at its first level, as its screen shows it.
int FirstLevelStrength(int nation) {
    CClubInfo club;
    club.Set(eKZPMSGClubInfo::ID, nation * kNationIdFactor);
    return KZPGlobal::GetSqaudAbility(CreateAMatchTeam(club));
}

/// A new club should beat the weakest national team at its first level; the strongest is there for
/// comparison.
void NewClubsAtTheFirstNationalTeamLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        ClubRun run;
        const auto& teams = KZPDataManager::inst().m_mapAMatch;
        const auto [weakest, strongest] = std::ranges::minmax(
            teams, {}, [](const sDataAMatch& team) { return FirstLevelStrength(team.iNation); });
        const std::tuple<const char*, const sDataAMatch&, bench::Limit, const char*> figures[] = {
            {"weakest", weakest, bench::AtLeast(75), ""}, {"strongest", strongest, {}, " (context)"}};
        for (const auto& [which, team, limit, label] : figures) {
            const auto results =
                PlayNewClubs(run, eKZPMatchType::AMatch, [&] { return NationalTeamClub(team.iNation, 1); });
            bench::Report(fmt::format("A new club wins level 1 of the {} nation, {} ({}){}", which,
                                      team.szNationCode, FirstLevelStrength(team.iNation), label),
                          100.0 * std::ranges::count_if(results, IsWon) / (kClubs * kMatchesAClub), "%",
                          limit);
        }
    }
}
BENCHMARK(NewClubsAtTheFirstNationalTeamLevel)->Iterations(1);

} // namespace
} // namespace prxm2
