// Giving up a match under way. What the match cost was paid when it started, so nothing is given back.

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Matches.h"

namespace prxm2::server {
namespace {

Answer MatchGiveup(Call& call) {
    call.Int("MatchType", 0, kLastMatchType);
    call.Int("MatchClubID");
    return Answer().With(LoadClub(call, call.clubId));
}

} // namespace

Feature GiveupsFeature() {
    return {.calls = {{eKZPMessage::MatchGiveup, MatchGiveup}}};
}

} // namespace prxm2::server
