/*
 * Gives up an arcade match and checks that the reply carries the caller's club with its MP
 * unchanged.
 */
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using ServerGiveups = ServerTest;

TEST_F(ServerGiveups, AGiveUpAnswersWithTheClubAndRefusesAnUnknownMatchType) {
    const CClubInfo before = user.Club();
    user.RequestMatchGiveup(eKZPMatchType::Arcade, 1001);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), user.clubId);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::MP), before.Int(ClubField::MP));

    // Sent through Call with raw fields, since RequestMatchGiveup takes an eKZPMatchType and 9 has
    // to arrive as a plain number.
    user.Call(eKZPMessage::MatchGiveup, {{"MatchType", 9}, {"MatchClubID", 1}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

} // namespace
} // namespace prxm2::server
