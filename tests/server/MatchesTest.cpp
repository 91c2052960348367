/*
 * Checks how the server prepares and starts matches: whom a friendly may meet, what result record
 * a start opens, and what it costs. The cost test sets the club's MP and CP directly in the world
 * before each start and reads the new amounts from the start's own reply.
 */
#include "net/records/MatchRecords.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using ServerMatches = ServerTest;

constexpr int kComputerClub = 1;

TEST_F(ServerMatches, AFriendlyMeetsOnlyAComputerClubWithItsWholeSquad) {
    user.RequestFriendlyMatchTeamInfo(kComputerClub);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), kComputerClub);
    EXPECT_GE(user.Read<CPlayerList>().nCount(), 18);

    // The user's own club is no opponent for a friendly.
    user.RequestFriendlyMatchTeamInfo(user.clubId);
    EXPECT_EQ(user.Result(), 1);
}

TEST_F(ServerMatches, EachStartOpensANewResultBetweenTheTwoClubs) {
    // Starting from 0 requires the first result ID to be positive and the second to be higher
    // still.
    int last = 0;
    for (int round = 0; round < 2; ++round) {
        user.Call(eKZPMessage::MatchStart, {{"MatchType", 0}, {"MatchClubID", kComputerClub}});
        ASSERT_EQ(user.Result(), 0);
        EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), user.clubId);
        const auto result = user.Read<CMatchResultList>().First();
        ASSERT_TRUE(result);
        EXPECT_GT(result->Int(eKZPMSGMatchResult::ID), last);
        EXPECT_EQ(result->Int(eKZPMSGMatchResult::HomeClubID), user.clubId);
        EXPECT_EQ(result->Int(eKZPMSGMatchResult::AwayClubID), kComputerClub);
        last = result->Int(eKZPMSGMatchResult::ID);
    }
    // A match type that the server does not accept is a bad request.
    user.Call(eKZPMessage::MatchStart, {{"MatchType", 9}, {"MatchClubID", kComputerClub}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

TEST_F(ServerMatches, AStartTakesTheModesPointsAndRefusesOnlyForMatchPoints) {
    struct Case {
        eKZPMatchType type;
        int mp, cp;                 // before
        int expectedMP, expectedCP; // after, or the refusal when expectedMP < 0
    };
    // The rows show the costs: a friendly or arcade match takes 10 MP, World Ranking 20 MP and 10
    // CP. Missing CP never refuses a start here: the league case has 4 CP and ends at 0, not
    // below.
    const Case cases[] = {
        {eKZPMatchType::Friendly, 10, 50, 0, 50},   {eKZPMatchType::Arcade, 30, 5, 20, 5},
        {eKZPMatchType::AMatch, 9, 50, -1, 50},     {eKZPMatchType::WorldRanking, 25, 40, 5, 30},
        {eKZPMatchType::NimbraLeague, 20, 4, 0, 0}, {eKZPMatchType::WorldRanking, 19, 40, -1, 40},
    };
    // Runs parallel to the cases by index, so a new case needs an opponent at the same position.
    const int opponents[] = {kComputerClub, 1001, 20000, kComputerClub, kComputerClub, kComputerClub};
    // Joined once beforehand, for the two World Ranking cases.
    user.RequestWorldRankingJoin();
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(index);
        // Both amounts are set anew, so no case depends on what an earlier one spent.
        Edit([&](World& world) {
            SetClubField(world, user.clubId, ClubField::MP, test.mp);
            SetClubField(world, user.clubId, ClubField::CP, test.cp);
        });
        user.RequestMatchStart(test.type, opponents[index]);
        if (test.expectedMP < 0) {
            EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchStart_IsNotEnoughMP));
            // A refused start must leave the MP untouched.
            EXPECT_EQ(user.Club().Int(ClubField::MP), test.mp);
            continue;
        }
        ASSERT_EQ(user.Result(), 0);
        EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::MP), test.expectedMP);
        EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::CP), test.expectedCP);
    }
}

} // namespace
} // namespace prxm2::server
