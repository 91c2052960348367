// Giving up a match under way. What the match cost was paid when it started, so nothing is given back, and
// the match counts as lost by the score that the rules of the game give a forfeit.

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Matches.h"

namespace prxm2::server {
namespace {

constexpr int kForfeitGoals = 15;

Answer MatchGiveup(Call& call) {
    const int type = call.Int("MatchType", 0, kLastMatchType);
    const int opponent = call.Int("MatchClubID");
    // A give-up that arrives twice finds its match closed, and closes nothing more.
    if (const int resultId = FindOpenMatch(call, call.clubId, type, opponent))
        CloseMatch(call, resultId, 0, kForfeitGoals);
    return Answer().With(LoadClub(call, call.clubId));
}

} // namespace

Feature GiveupsFeature() {
    return {.calls = {{eKZPMessage::MatchGiveup, MatchGiveup}}};
}

} // namespace prxm2::server
