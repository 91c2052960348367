#pragma once

#include "net/records/CallEnums.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

constexpr int kLastMatchType = static_cast<int>(eKZPMatchType::NimbraLeague);

/// Gives a match its final score. The caller checks that it has none yet.
void CloseMatch(World& world, int resultId, int homeScore, int awayScore);

/// The club's matches of that type, against that opponent or any (0), started since then and not reported:
/// the season modes count them among the day's matches, so that a report held back gives no extra match.
int OpenMatchesSince(World& world, int clubId, int type, Timestamp since, int opponent = 0);

/// The club's latest match of that type against that opponent that has no score yet, or 0.
int FindOpenMatch(World& world, int clubId, int type, int opponent);

} // namespace prxm2::server
