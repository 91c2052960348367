/*
 * Times the way from a reply's text to its player records. The text is built once, before the
 * loop, so only parsing and the building of the list are measured.
 */
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {
namespace {

constexpr int kCards = 300;

std::string ReplyWithCards() {
    std::string text = R"({"Message":11000000,"ResultNumber":0,"Param":0,"PlayerList":[)";
    for (int card = 0; card < kCards; ++card) {
        text +=
            (card == 0 ? "[\"" : ",[\"") + std::to_string(1'000'000 + card) +
            R"(","65","Ashmoor Wanderers","11612","3","","12","7","8","6","7","1000","25","48200","332522345233121321")";
        // Fields before Attack come from the literal above. The remainder keeps the others between
        // 0 and 39: field 20 of card 3 gives 60 % 40 = 20.
        for (size_t field = Index(eKZPMSGPlayer::Attack); field < CPlayer::kFieldCount; ++field)
            text += ",\"" + std::to_string(field * card % 40) + '"';
        text += ']';
    }
    return text + "]}";
}

void ParseReply(benchmark::State& state) {
    const std::string text = ReplyWithCards();
    double total = 0;
    for (auto _ : state) {
        total += bench::Milliseconds([&] {
            // A text that does not parse makes value() throw, and a wrong count marks the run as
            // failed.
            if (CPlayerList(Reply::Parse(text).value()).nCount() != kCards)
                state.SkipWithError("cards are missing");
        });
    }
    bench::Report("A reply with 300 cards, parsed into records", total / state.iterations(), "ms",
                  bench::AtMost(5));
}
BENCHMARK(ParseReply)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace prxm2
