/*
 * Times opening the card list and then sorting it anew, for a club of 300 cards and one of 600.
 * The smaller club's time has a limit in milliseconds, while the larger is judged by its ratio to
 * the smaller: linear growth would give about 2.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "tests/support/CardRun.h"

namespace {

using namespace prxm2;

constexpr int kRounds = 15;

/// The median time to open the list and then give it another order, with the frame that follows each.
double OpenAndResortTime(int cards) {
    CardRun run;
    run.FillClub(cards);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        KZPCtrlPopupPlayerList* list = nullptr;
        times.push_back(bench::Milliseconds([&] {
            list = &run.OpenCardList(1);
            KZPCardManager::inst().SetSort2(eCardSortType::PotenLow);
            run.Frames();
        }));
        // Closing the list stays outside the measured time, and its frame runs before the next
        // round opens the list again.
        list->OnClickExit();
        run.Frames();
    }
    std::ranges::sort(times);
    return times[kRounds / 2];
}

void CardList(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const double few = OpenAndResortTime(300);
        const double many = OpenAndResortTime(600);
        bench::Report("Cards: opening and re-sorting 300", few, "ms", bench::AtMost(30));
        bench::Report("Cards: 600 against 300", many / few, "times", bench::AtMost(2.3));
    }
}
BENCHMARK(CardList)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
