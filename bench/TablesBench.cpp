#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/Figures.h"
#include "core/tables/GameTables.h"

namespace prxm2 {
namespace {

// The slowest run is reported, because the game reads its tables only once, with nothing warmed up.
void LoadTables(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        GameTables tables;
        slowest = std::max(slowest, bench::Milliseconds([&] { tables.ReadAllTables(); }));
    }
    bench::Report("All tables loaded", slowest, "ms", bench::AtMost(150));
}
BENCHMARK(LoadTables)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace prxm2
