#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

struct Score {
    int home = 0;
    int away = 0;
};

/// How well a club plays: the mean ability of its squad's cards, with their bonuses. 0 for a club without a
/// squad.
int ClubStrength(World& world, int clubId);

/// Plays out a match quickly, by the two strengths and some luck. Each side has a few chances, and the
/// stronger side takes more of them.
Score PlayByStrength(Random& random, int homeStrength, int awayStrength);

/// The same for two clubs of the database.
Score PlayOut(World& world, int homeClubId, int awayClubId);

} // namespace prxm2::server
