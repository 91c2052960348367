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

    user.RequestFriendlyMatchTeamInfo(user.clubId);
    EXPECT_EQ(user.Result(), 1);
}

TEST_F(ServerMatches, EachStartOpensANewResultBetweenTheTwoClubs) {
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
    user.Call(eKZPMessage::MatchStart, {{"MatchType", 9}, {"MatchClubID", kComputerClub}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

} // namespace
} // namespace prxm2::server
