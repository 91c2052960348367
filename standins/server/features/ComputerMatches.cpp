// Matches that nobody watches: the computer's clubs among themselves, in the season modes and the rounds of a
// tournament.

#include "standins/server/features/ComputerMatches.h"

#include <algorithm>
#include <numeric>

#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kChances = 6;
constexpr float kEvenChance = 0.3f; ///< of one chance, between sides of the same strength
constexpr float kLeastChance = 0.03f;
constexpr float kBestChance = 0.75f;

// The ratio of the strengths is squared, so a small lead tells clearly: 1200 against 1000 gives
// 0.3 x 1.44 = 0.432 for each chance, and the weaker side gets about 0.208. The clamp leaves the
// weakest side some hope and the strongest some misses. Raising both strengths to at least 1 keeps
// a club without a squad, whose strength is 0, from causing a division by zero.
int Goals(Random& random, int own, int other) {
    const float ratio = static_cast<float>(std::max(own, 1)) / static_cast<float>(std::max(other, 1));
    const float chance = std::clamp(kEvenChance * ratio * ratio, kLeastChance, kBestChance);
    int goals = 0;
    for (int attempt = 0; attempt < kChances; ++attempt)
        goals += random.Value() < chance ? 1 : 0;
    return goals;
}

} // namespace

int ClubStrength(World& world, int clubId) {
    const auto cards = world.db.Rows(R"(
        SELECT License, BaseAttack + BaseDefense + BaseTechnique + BasePhysical
                        + Attack + Defense + Technique + Physical AS bonus
        FROM player WHERE ClubID = ? AND Formation < ?)",
                                     {clubId, kTrainingSlot});
    // Without this return, the mean below would divide by zero.
    if (cards.empty())
        return 0;
    int total = 0;
    for (const Row& card : cards) {
        const auto& stats = world.tables.GetPlayer(card.Int("License")).iStat;
        total += std::accumulate(stats.begin(), stats.end(), 0) + card.Int("bonus");
    }
    return total / static_cast<int>(cards.size());
}

Score PlayByStrength(Random& random, int homeStrength, int awayStrength) {
    // Each side's goals are drawn on their own, with the strengths swapped for the second draw, so
    // draws and high scores on both sides can occur.
    const int home = Goals(random, homeStrength, awayStrength);
    return {home, Goals(random, awayStrength, homeStrength)};
}

Score PlayOut(World& world, int homeClubId, int awayClubId) {
    return PlayByStrength(world.random, ClubStrength(world, homeClubId), ClubStrength(world, awayClubId));
}

} // namespace prxm2::server
