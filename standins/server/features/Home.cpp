// The three mode boxes of the home screen.

#include "net/records/SeasonRecords.h"
#include "net/records/TournamentRecords.h"
#include "standins/server/Feature.h"
#include "standins/server/features/Tournaments.h"

namespace prxm2::server {
namespace {

/// The box of a club that takes no part in the running season.
template <typename Box>
Box SeasonBox(const World& world) {
    const Season season = SeasonAt(world.now);
    Box box;
    box.Set(Box::Field::Year, season.year);
    box.Set(Box::Field::Round, season.round);
    return box;
}

Answer HomeInfo(Call& call) {
    return Answer()
        .With(SeasonBox<CHomeWorldRankingInfo>(call))
        .With(SeasonBox<CHomeNimbraLeagueInfo>(call))
        .With(TournamentBoxes(call, call.clubId));
}

} // namespace

Feature HomeFeature() {
    return {.calls = {{eKZPMessage::HomeInfo, HomeInfo}}};
}

} // namespace prxm2::server
