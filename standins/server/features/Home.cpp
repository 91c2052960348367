// The three mode boxes of the home screen.

#include "net/records/SeasonRecords.h"
#include "net/records/TournamentRecords.h"
#include "standins/server/Feature.h"
#include "standins/server/features/League.h"
#include "standins/server/features/Tournaments.h"
#include "standins/server/features/WorldRanking.h"

namespace prxm2::server {
namespace {

// Every box is built for the calling club, and they are added in a fixed order. This is no pure
// read: LeagueBox goes through PlaceOf, which gives a club without a league place one.
Answer HomeInfo(Call& call) {
    return Answer()
        .With(WorldRankingBox(call, call.clubId))
        .With(LeagueBox(call, call.clubId))
        .With(TournamentBoxes(call, call.clubId));
}

} // namespace

Feature HomeFeature() {
    return {.calls = {{eKZPMessage::HomeInfo, HomeInfo}}};
}

} // namespace prxm2::server
