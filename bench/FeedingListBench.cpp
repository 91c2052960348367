#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>

#include "app/Game.h"
#include "bench/Figures.h"
#include "engine/widgets/ScrollView.h"
#include "net/KZPWebServer.h"
#include "standins/server/GameServer.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/Targets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace prxm2 {
namespace {

constexpr int kFrames = 120;

struct FeedingSurroundings {
    InProcessServer server;
    TempFolder folder;
};

/// The game against the local server, with a new club whose player screen shows a card's feeding menu.
class FeedingRun : public FeedingSurroundings, public TestRun {
public:
    explicit FeedingRun(int unitsOfEachItem) : TestRun({.http = &server}) {
        GetWindow().drawsEveryFrame = true;
        StartGame({.dataDir = folder.Path(), .serverUrl = InProcessServer::BaseUrl()});
        TapWhenReady("\"English\"");
        TapWhenReady("PopupLanguage/btnSelect");
        TapWhenReady("btnGuest");
        TapWhenReady("inpClubName");
        Type("inpClubName", "Harbour City");
        for (const char* button : {"btnCheckName", "btnNext", "btnNext", "btnNext", "btnSkip"})
            TapWhenReady(button);
        RunUntil([] { return !FindTargets("Home").empty(); });
        server.Game().Edit([&](server::World& world) {
            world.db.RunScript(fmt::format(
                "INSERT OR REPLACE INTO inventory (club, item, amount) "
                "SELECT club.ID, item.value, {} FROM club, json_each('[104,105,106,107,108]') AS item",
                unitsOfEachItem));
        });
        KZPWebServer::inst().RequestInventoryItemList(0);
        TapWhenReady("btnPlayers");
        TapWhenReady("btnPoten");
        RunFor(1);
    }

    void TapWhenReady(std::string_view target) {
        RunUntil([&] { return IsTappable(target); });
        Tap(target);
    }
};

/// The game's work from the press on the feeding menu to the frame after the material list has been
/// rearranged. Like the card list's opening, it leaves out the drawing, which the scrolled frame measures.
double OpenTime(FeedingRun& run) {
    run.GetWindow().drawsEveryFrame = false;
    const double time = bench::Milliseconds([&] {
        run.Tap("btnMenu2");
        run.Frames(3);
    });
    run.GetWindow().drawsEveryFrame = true;
    return time;
}

/// The median frame, drawing included, while the item tab's list moves from end to end.
double ScrolledFrameTime(FeedingRun& run) {
    run.Tap("tabItems");
    run.Frames(3);
    ScrollView& list = RequireTarget("materials/view").Require<ScrollView>();
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        list.SetPosition(static_cast<float>(frame) / kFrames);
        times.push_back(bench::Milliseconds([&] { run.Frames(); }));
    }
    std::ranges::sort(times);
    return times[kFrames / 2];
}

/// The time to open the menu and a scrolled frame, with that many units of each EXP item.
std::pair<double, double> Measure(int units) {
    FeedingRun run(units);
    const double open = OpenTime(run);
    return {open, ScrolledFrameTime(run)};
}

/// Each unit of an EXP item is a row of the feeding list, and a club may own thousands.
void FeedingList(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const auto [fewOpen, fewFrame] = Measure(5);
        const auto [manyOpen, manyFrame] = Measure(2000);
        bench::Report("Feeding: opening with 5 x 5 item units", fewOpen, "ms", bench::AtMost(30));
        bench::Report("Feeding: opening with 5 x 2,000 item units (context)", manyOpen, "ms");
        bench::Report("... the time that their 10,000 rows add", manyOpen - fewOpen, "ms",
                      bench::AtMost(400));
        bench::Report("Feeding: a scrolled frame with 5 x 5 units", fewFrame, "ms", bench::AtMost(33));
        bench::Report("Feeding: a scrolled frame, 5 x 2,000 units against 5 x 5", manyFrame / fewFrame,
                      "times", bench::AtMost(2));
    }
}
BENCHMARK(FeedingList)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace prxm2
