/*
 * Plays seeded matches between made-up sides and reports whether their statistics, their speed and
 * their repeatability stay within limits. A series plays its matches on construction and keeps
 * them, so that several figures can be averaged from the same games. The speed benchmark plays
 * each seed twice instead, with a different step each time, and compares the results.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Figures.h"
#include "tests/support/MatchWatcher.h"
#include "tests/support/TestSide.h"

namespace prxm2 {
namespace {

using bench::AtLeast;
using bench::AtMost;
using bench::Between;
using bench::Report;

constexpr int kEqualMatches = 2000;
constexpr int kUnequalMatches = 400;
constexpr int kOrdinaryAbility = 75;

/// The line-ups and styles follow from the seed too.
void StartSeeded(int homeAbility, int awayAbility, int seed) {
    std::mt19937 random(seed);
    const auto side = [&](int ability) {
        TestSide made(ability, kLineUps[random() % kLineUps.size()]);
        // One number from 0 to 15 gives two styles from 1 to 4: 7 becomes 7 / 4 + 1 = 2 and 7 % 4
        // + 1 = 4.
        const int styles = static_cast<int>(random() % 16);
        return made.Styles(styles / 4 + 1, styles % 4 + 1);
    };
    // Both sides draw from the same generator, so the home side is made in a statement of its own.
    // As two arguments of one call, their order would be unspecified and a seed could give other
    // sides.
    const TestSide home = side(homeAbility);
    StartMatch(home, side(awayAbility), seed);
}

struct Series {
    Series(int matches, int homeAbility, int awayAbility) {
        for (int seed = 0; seed < matches; ++seed) {
            StartSeeded(homeAbility, awayAbility, seed);
            played.push_back(WatchMatch(0.25f));
            // The printed abilities and seed are enough to start the same match again. A faulty
            // match still counts in the averages.
            if (!played.back().fault.empty())
                fmt::print("{} against {}, seed {}: {}\n", homeAbility, awayAbility, seed,
                           played.back().fault);
        }
    }

    // A measure that returns a bool adds 1 or 0, so the average is then the share of matches for
    // which it holds. The series must not be empty, or this divides zero by zero.
    double Average(auto measure) const {
        double sum = 0;
        for (const WatchedMatch& match : played)
            sum += measure(match);
        return sum / static_cast<double>(played.size());
    }

    double PerMatch(sGameState::PerSide sGameState::*figure) const {
        return Average([&](const WatchedMatch& m) { return (m.result.*figure)[0] + (m.result.*figure)[1]; });
    }

    // The side must be 0 or 1, as 1 - side picks the opponent. A draw is a win for neither.
    double WinPercent(size_t side) const {
        return 100 * Average([&](const WatchedMatch& m) {
                   return m.result.iScore[side] > m.result.iScore[1 - side];
               });
    }

    double FaultPercent() const {
        return 100 * Average([](const WatchedMatch& match) { return !match.fault.empty(); });
    }

    std::vector<WatchedMatch> played;
};

void MatchEngineEqualSides(benchmark::State& state) {
    for (auto _ : state) {
        const Series series(kEqualMatches, kOrdinaryAbility, kOrdinaryAbility);
        const double home = series.WinPercent(sGameState::kHome);
        const double away = series.WinPercent(sGameState::kAway);
        const double shots = series.PerMatch(&sGameState::iShootCount);
        Report("Match: goals, equal sides", series.PerMatch(&sGameState::iScore), "", Between(2.5, 3.3));
        // What neither side won is drawn: 38% and 37% would leave 25%.
        Report("Match: draws", 100 - home - away, "%", Between(20, 30));
        Report("Match: home wins less away wins", home - away, "points", Between(-6, 6));
        Report("Match: shots", shots, "", Between(14, 28));
        // Dividing two averages over the same matches gives the ratio of their totals, so a match
        // with few shots weighs little.
        Report("Match: shots on target", 100 * series.PerMatch(&sGameState::iShootOnTarget) / shots, "%",
               Between(30, 55));
        Report("Match: passes completed",
               100 * series.PerMatch(&sGameState::iPassSuccess) / series.PerMatch(&sGameState::iPassAll), "%",
               Between(70, 88));
        Report("Match: fouls", series.PerMatch(&sGameState::iFoulCount), "", Between(4, 24));
        Report("Match: corners", series.PerMatch(&sGameState::iCornerKicks), "", Between(3, 11));
        Report("Match: length", series.Average([](const WatchedMatch& m) { return m.seconds; }), "s",
               Between(300, 480));
        Report("Match: broke an invariant, equal sides", series.FaultPercent(), "%", AtMost(0));
    }
}

void MatchEngineUnequalSides(benchmark::State& state) {
    for (auto _ : state) {
        const Series close(kUnequalMatches, 100, 81);
        // The stronger side plays away here, hence the away wins below.
        const Series distant(kUnequalMatches, 50, 100);
        Report("Match: abilities 100 beat 81", close.WinPercent(sGameState::kHome), "%", Between(55, 78));
        Report("Match: abilities 100 beat 50", distant.WinPercent(sGameState::kAway), "%", AtLeast(90));
        Report("Match: broke an invariant, unequal sides",
               (close.FaultPercent() + distant.FaultPercent()) / 2, "%", AtMost(0));
    }
}

void MatchEngineSpeed(benchmark::State& state) {
    constexpr int kMatches = 50;
    for (auto _ : state) {
        double milliseconds = 0;
        int differing = 0;
        for (int seed = 0; seed < kMatches; ++seed) {
            sGameState result;
            StartSeeded(kOrdinaryAbility, kOrdinaryAbility, seed);
            // Only playing the match is timed, not setting it up.
            milliseconds += bench::Milliseconds([&] { result = FinishMatch(0.024f); });
            StartSeeded(kOrdinaryAbility, kOrdinaryAbility, seed);
            // The same seed is played again with a much longer step, and any difference in the
            // result adds one.
            differing += FinishMatch(1.5f) != result;
        }
        Report("Match: one match on one core", milliseconds / kMatches, "ms", AtMost(100));
        Report("Match: seeds that differ at another step", differing, "", AtMost(0));
    }
}

BENCHMARK(MatchEngineEqualSides)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MatchEngineUnequalSides)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MatchEngineSpeed)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace prxm2
