// The season's best scorers and providers of every club, by the cards' season counts, which each reported
// match of the mode adds to and the season's end clears.

#include <fmt/core.h>

#include "net/records/PlayerRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {
namespace {

constexpr int kShownRecords = 30;

Answer RecordList(Call& call, std::string_view mode) {
    const std::string column =
        fmt::format("{}Season{}", mode, call.Int("RecordType", 0, 1) == 0 ? "Goal" : "Assist");
    return Answer().With(call.db.List<CPlayerRecordList>(
        fmt::format("SELECT * FROM card WHERE {0} > 0 ORDER BY {0} DESC, ID LIMIT ?", column),
        {kShownRecords}));
}

Answer WorldRankingPlayerRecordList(Call& call) {
    return RecordList(call, "WorldRanking");
}

Answer NimbraLeaguePlayerRecordList(Call& call) {
    return RecordList(call, "NimbraLeague");
}

} // namespace

Feature PlayerRecordsFeature() {
    return {.calls = {{eKZPMessage::WorldRankingPlayerRecordList, WorldRankingPlayerRecordList},
                      {eKZPMessage::NimbraLeaguePlayerRecordList, NimbraLeaguePlayerRecordList}}};
}

} // namespace prxm2::server
