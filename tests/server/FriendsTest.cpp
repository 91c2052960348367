/*
 * Plays two users' clubs on one server against each other, and against computer clubs, to check
 * friendship, presents, friendlies, the search and club cards. Most tests let one side send a
 * request and then read the lists of both, because each club sees the relation from its own side.
 * Requests replace a user's last reply, so a list has to be read before that user asks for
 * something else. Daily limits and the delayed answer of a computer club are reached by moving the
 * host's clock.
 */
#include "net/records/MatchRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Mail.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

constexpr int kComputerClub = 1;
using enum eKZPMSGFriend;

// State is 10 for a friend, 20 for a request sent, 30 for one received and 0 for no relation.
// Present and Match are 1 while the club can still give its present or play its friendly with that
// friend today, and 0 once that is used up.
class ServerFriends : public ServerTest {
protected:
    /// The row of that club in the user's last list reply, or null.
    static std::shared_ptr<CFriend> RowOf(const ServerUser& who, int clubId) {
        // Sends nothing itself: the caller must have requested a list just before, or an older
        // reply would be searched.
        for (const auto& row : who.Read<CFriendList>())
            if (row->Int(ClubID) == clubId)
                return row;
        return nullptr;
    }

    /// The state of `other` as `who` sees it in its four lists; 0 when it is in none of them but the search.
    int StateSeenBy(ServerUser& who, const std::string& otherName, int otherId) {
        // The search lists clubs whatever their relation, so one request covers all states. A club
        // that isn't found gives -1, which keeps a missing row from passing as state 0.
        who.RequestFriendSearchList(otherName);
        EXPECT_EQ(who.Result(), 0);
        const auto row = RowOf(who, otherId);
        return row ? row->Int(State) : -1;
    }

    // The assertions need a function that returns void, and a failed one ends this helper but not
    // the test that called it.
    void BecomeFriends() {
        user.RequestFriendAdd(other.clubId);
        ASSERT_EQ(user.Result(), 0);
        other.RequestFriendAccept(user.clubId);
        ASSERT_EQ(other.Result(), 0);
    }

    // A member of the derived class is built after the base, so the host is already there when
    // this second club is founded on it.
    ServerUser other{host.Game(), "Beta FC"};
};

// Every change is seen from both sides: a request, its acceptance, a delete; a withdrawal and a refusal.
TEST_F(ServerFriends, EachChangeAppliesToBothClubs) {
    // The asker sees the request as sent (20) while the other club sees the same request as
    // received (30).
    user.RequestFriendAdd(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(StateSeenBy(user, "Beta FC", other.clubId), 20);
    EXPECT_EQ(StateSeenBy(other, "Alpha FC", user.clubId), 30);
    other.RequestFriendReceiveList();
    ASSERT_TRUE(RowOf(other, user.clubId));
    EXPECT_FALSE(RowOf(other, user.clubId)->Text(RequestTime).empty());
    EXPECT_EQ(other.Club().Int(ClubField::ID), other.clubId);

    other.RequestFriendAccept(user.clubId);
    ASSERT_EQ(other.Result(), 0);
    for (ServerUser* who : {&user, &other}) {
        who->RequestFriendList();
        ASSERT_EQ(who->Read<CFriendList>().nCount(), 1);
        EXPECT_EQ(who->Read<CFriendList>().First()->Int(State), 10);
    }

    // Either club may end a friendship, and the row is back to 0 on the other side too. The new
    // request that follows shows that nothing of the old relation blocks it.
    user.RequestFriendDelete(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(StateSeenBy(other, "Alpha FC", user.clubId), 0);

    user.RequestFriendAdd(other.clubId);
    // The asker withdraws its own request, whereas further down the receiver refuses one. Both
    // leave no relation behind.
    user.RequestFriendCancel(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(StateSeenBy(other, "Alpha FC", user.clubId), 0);

    other.RequestFriendAdd(user.clubId);
    user.RequestFriendReject(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(StateSeenBy(other, "Alpha FC", user.clubId), 0);
}

TEST_F(ServerFriends, ARequestThatTheStateDoesNotAllowIsRefused) {
    // With this request open, `user` is the receiver and can neither ask nor withdraw, while
    // `other` is the asker and can neither accept nor refuse. As they aren't friends yet, there is
    // nothing to delete either.
    other.RequestFriendAdd(user.clubId);
    user.RequestFriendAdd(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendAdd_StateCannotSendRequest));
    user.RequestFriendCancel(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendCancel_IsNotRequestState));
    other.RequestFriendAccept(user.clubId);
    EXPECT_EQ(other.Result(), ResultOf(Refusal::FriendAccept_IsNotReceiveState));
    other.RequestFriendReject(user.clubId);
    EXPECT_EQ(other.Result(), ResultOf(Refusal::FriendReject_IsNotReceiveState));
    user.RequestFriendDelete(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendDelete_OpponentClubIsNotFriendState));
    user.RequestFriendAdd(user.clubId);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);

    // Friends and open requests fill the list.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::FriendMaxCount, 1); });
    // The request received from `other` takes no place, so this one still fits into a list of one.
    // Being open, it then fills the list, and both accepting and asking again are refused.
    user.RequestFriendAdd(kComputerClub);
    ASSERT_EQ(user.Result(), 0);
    user.RequestFriendAccept(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendAccept_FriendListFull));
    user.RequestFriendAdd(kComputerClub + 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendAdd_FriendListFull));
}

// Accepting turns the asker's open request into a friend in the same place, so a list full of its own
// requests takes it.
TEST_F(ServerFriends, AnAskerWhoseListIsFullOfItsRequestsCanBeAccepted) {
    Edit([&](World& world) { SetClubField(world, other.clubId, ClubField::FriendMaxCount, 1); });
    other.RequestFriendAdd(user.clubId);
    ASSERT_EQ(other.Result(), 0);
    user.RequestFriendAccept(other.clubId);
    EXPECT_EQ(user.Result(), 0);
    EXPECT_EQ(StateSeenBy(other, "Alpha FC", user.clubId), 10);

    ServerUser third{host.Game(), "Gamma FC"};
    // A request can be sent to a club whose list is full; the limit shows when that club tries to
    // accept it.
    third.RequestFriendAdd(other.clubId);
    ASSERT_EQ(third.Result(), 0);
    other.RequestFriendAccept(third.clubId);
    EXPECT_EQ(other.Result(), ResultOf(Refusal::FriendAccept_FriendListFull)) << "a friend does take a place";
}

TEST_F(ServerFriends, AComputerClubAcceptsARequestAMinuteLater) {
    user.RequestFriendAdd(kComputerClub);
    // The friend list holds friends only, so the open request doesn't appear in it yet.
    user.RequestFriendList();
    EXPECT_EQ(user.Read<CFriendList>().nCount(), 0);
    // No request is sent on the computer club's behalf: once the minute has passed, the next list
    // shows it as a friend.
    host.AdvanceClock(kMinute);
    user.RequestFriendList();
    ASSERT_EQ(user.Read<CFriendList>().nCount(), 1);
    EXPECT_EQ(user.Read<CFriendList>().First()->Int(ClubID), kComputerClub);
}

// A present goes once a day to each friend, as a mail signed by the giver.
TEST_F(ServerFriends, APresentArrivesAsMailFromTheGiverOnceADay) {
    user.RequestFriendPresent(other.clubId);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "not a friend";
    BecomeFriends();
    user.RequestFriendList();
    EXPECT_EQ(user.Read<CFriendList>().First()->Int(Present), 1);

    user.RequestFriendPresent(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    other.RequestMailList(0);
    const auto mail = other.Read<CMailList>().First();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->Int(eKZPMSGMail::Title), static_cast<int>(MailTitle::FriendPresent));
    EXPECT_EQ(mail->Text(eKZPMSGMail::SendUserName), "Alpha FC");
    // The present goes one way, and the giver gets no mail of its own.
    user.RequestMailList(0);
    EXPECT_EQ(user.Read<CMailList>().nCount(), 0);

    user.RequestFriendList();
    const auto row = user.Read<CFriendList>().First();
    EXPECT_EQ(row->Int(Present), 0);
    // The cooldown says when the next present is possible, so it is above 0 just after giving.
    EXPECT_GT(row->Int(PresentCool), 0);
    user.RequestFriendPresent(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendPresent_PresentReceiveDayMaxOver));
    other.RequestFriendList();
    EXPECT_EQ(other.Read<CFriendList>().First()->Int(Present), 1) << "each side gives its own";

    host.AdvanceClock(kDay);
    user.RequestFriendPresent(other.clubId);
    EXPECT_EQ(user.Result(), 0);
}

// A friend's squad once a day, and the result counts on the row of each side.
TEST_F(ServerFriends, AFriendlyIsPlayedOnceADayAgainstAFriendAndCounted) {
    user.RequestFriendlyMatchTeamInfo(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendlyMatchTeamInfo_IsNotFriend));
    user.RequestFriendlyMatchTeamInfo(user.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendlyMatchTeamInfo_IsNotFriend));
    BecomeFriends();

    user.RequestFriendlyMatchTeamInfo(other.clubId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), other.clubId);
    EXPECT_GE(user.Read<CPlayerList>().nCount(), 18);
    user.RequestMatchStart(eKZPMatchType::Friendly, other.clubId);
    ASSERT_EQ(user.Result(), 0);
    // The id of the match comes with the reply to its start, so it is stored before the next
    // request replaces that reply.
    user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
    user.RequestMatchResult(eKZPMatchType::Friendly, other.clubId, 3, 1);
    ASSERT_EQ(user.Result(), 0);

    user.RequestFriendlyMatchTeamInfo(other.clubId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendlyMatchTeamInfo_FriendlyMatchDayMaxOver));
    user.RequestFriendList();
    auto row = user.Read<CFriendList>().First();
    EXPECT_EQ(row->Int(Match), 0);
    // The score of 3 to 1 is from the sender's side: a win on this club's row and, below, a loss
    // on the friend's.
    EXPECT_EQ(std::tuple(row->Int(Win), row->Int(Draw), row->Int(Lose)), std::tuple(1, 0, 0));
    other.RequestFriendList();
    row = other.Read<CFriendList>().First();
    // The friendly used up only the daily match of the club that asked for it; the friend can
    // still play its own.
    EXPECT_EQ(row->Int(Match), 1);
    EXPECT_EQ(std::tuple(row->Int(Win), row->Int(Draw), row->Int(Lose)), std::tuple(0, 0, 1));

    host.AdvanceClock(kDay);
    user.RequestFriendlyMatchTeamInfo(other.clubId);
    EXPECT_EQ(user.Result(), 0);
    // The development build's match against a computer club that is no friend.
    user.RequestFriendlyMatchTeamInfo(kComputerClub);
    EXPECT_EQ(user.Result(), 0);
}

TEST_F(ServerFriends, CandidatesAndTheSearchFindClubsWithoutTheClubItself) {
    // The open request is enough of a relation to keep this club out of the candidates checked
    // below.
    user.RequestFriendAdd(kComputerClub);
    user.RequestFriendRecommendList();
    ASSERT_EQ(user.Result(), 0);
    const auto candidates = user.Read<CFriendList>();
    ASSERT_GT(candidates.nCount(), 1);
    EXPECT_EQ(candidates.First()->Int(ClubID), other.clubId) << "the users' clubs first";
    for (const auto& row : candidates) {
        EXPECT_NE(row->Int(ClubID), user.clubId);
        EXPECT_NE(row->Int(ClubID), kComputerClub) << "a club with a relation";
        EXPECT_EQ(row->Int(State), 0);
    }

    // The search ignores case and takes a part of the name.
    user.RequestFriendSearchList("beta");
    ASSERT_EQ(user.Read<CFriendList>().nCount(), 1);
    EXPECT_EQ(user.Read<CFriendList>().First()->Text(ClubName), "Beta FC");
    // In an SQL LIKE pattern a bare percent sign would match every name. Taken literally it finds
    // nothing.
    user.RequestFriendSearchList("%");
    EXPECT_EQ(user.Read<CFriendList>().nCount(), 0) << "a wildcard is a letter";
    // This would match the user's own club, which the search leaves out.
    user.RequestFriendSearchList("Alpha");
    EXPECT_EQ(user.Read<CFriendList>().nCount(), 0);
    // A name of nothing but spaces counts as blank and is refused, where a name without a match
    // gives an empty list.
    user.RequestFriendSearchList("  ");
    EXPECT_EQ(user.Result(), ResultOf(Refusal::FriendSearchList_ClubNameBlank));
}

TEST_F(ServerFriends, AClubCardIsFoundByIdOrByItsExactName) {
    user.RequestShortClubInfo(other.clubId, "");
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CShortClubInfo>().Text(eKZPMSGShortClubInfo::Name), "Beta FC");
    // An id of 0 makes the name decide. Unlike the search it must be complete, so "Beta" alone
    // finds no club.
    user.RequestShortClubInfo(0, "Beta FC");
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CShortClubInfo>().Int(eKZPMSGShortClubInfo::ID), other.clubId);
    user.RequestShortClubInfo(0, "Beta");
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ShortClubInfo_IsNotExistWhisperClub));
    user.RequestShortClubInfo(kComputerClub, "");
    EXPECT_EQ(user.Result(), 0);
}

} // namespace
} // namespace prxm2::server
