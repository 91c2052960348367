/*
 * Checks the simulated results by their statistics over many matches, and the strength of computer
 * clubs by comparing two of them.
 */
#include "standins/server/features/ComputerMatches.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

TEST(ServerComputerMatches, TheStrongerSideWinsMostButNotAll) {
    // A fixed seed repeats the same run each time, so the bounds below can't fail by chance.
    Random random(7);
    int wins = 0;
    int losses = 0;
    int goals = 0;
    constexpr int kMatches = 400;
    for (int match = 0; match < kMatches; ++match) {
        const Score score = PlayByStrength(random, 1300, 1000);
        // A draw counts for neither side.
        wins += score.home > score.away;
        losses += score.home < score.away;
        goals += score.home + score.away;
    }
    // With 400 matches the bounds are more than 240 wins, and between 400 and 2400 goals of both
    // sides together.
    EXPECT_GT(wins, kMatches * 6 / 10);
    EXPECT_GT(losses, 0) << "luck plays its part";
    EXPECT_GT(goals, kMatches) << "a few goals a match";
    EXPECT_LT(goals, kMatches * 6);
}

class ServerComputerClubStrength : public ServerTest {};

TEST_F(ServerComputerClubStrength, GrowsWithTheComputerClubsIds) {
    int weakest = 0;
    int strongest = 0;
    Edit([&](World& world) {
        weakest = ClubStrength(world, 1);
        strongest = ClubStrength(world, 64);
    });
    EXPECT_GT(weakest, 0);
    EXPECT_GT(strongest, weakest);
}

} // namespace
} // namespace prxm2::server
