/*
 * Follows a match from its start to its result and reward. Start opens a match and keeps its
 * result ID in user.m_nMatchResultID, which the later report, give-up and reward requests refer
 * to, so Start has to come first. The tests then check that a match is closed once, that a
 * repeated report is answered without changing anything, and that rewards are paid for wins and no
 * more than once. Others cover scorer credits, the auto match ticket, the lounge's bonus and a
 * server restart.
 */
#include "net/records/MatchRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2::server {
namespace {

constexpr int kFirstStage = 1001;
constexpr int kComputerClub = 1;
constexpr int kAutoMatchTicket = 202;

class ServerResults : public ServerTest {
protected:
    // The ID is taken from the reply to the start request, so it has to be read before another
    // request replaces that reply. If the start is refused, the helper returns early and the old
    // ID stays.
    void Start(eKZPMatchType type, int opponent) {
        user.RequestMatchStart(type, opponent);
        ASSERT_EQ(user.Result(), 0);
        user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
    }

    // Reports a bare score with no scorer entries. The match is the one whose ID the user holds,
    // so calling it twice sends a repeat for the same match.
    void Report(eKZPMatchType type, int opponent, int home, int away) {
        user.RequestMatchResult(type, opponent, home, away, 0, {}, {}, {});
    }
};

TEST_F(ServerResults, AReportClosesItsMatchAndAnsweringItAgainChangesNothing) {
    Start(eKZPMatchType::Arcade, kFirstStage);
    const int firstCard = user.Players().rows.front()->Int(eKZPMSGPlayer::ID);
    // Card 99 does not belong to the club, so its goal must not be recorded.
    const std::vector<int> ids{firstCard, 99}, goals{2, 1}, assists{0, 1};
    user.RequestMatchResult(eKZPMatchType::Arcade, kFirstStage, 2, 1, 2, ids, goals, assists);
    ASSERT_EQ(user.Result(), 0);
    // Param tells a first report (0) from a repeat (1), while Result is 0 for both.
    EXPECT_EQ(user.LastReply().Param(), 0);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::ID), user.clubId);
    EXPECT_GE(user.Read<CPlayerList>().nCount(), 18);
    Edit([&](World& world) {
        EXPECT_EQ(world.db.Int("SELECT goals FROM match_scorer WHERE player = ?", {firstCard}), 2);
        EXPECT_EQ(world.db.Int("SELECT count(*) FROM match_scorer"), 1) << "only the club's own cards";
    });

    // A resend after a restart: the same report, or the one the stored file holds.
    Report(eKZPMatchType::Arcade, kFirstStage, 0, 3);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 1);
    // The repeat claimed 0:3, but the stored home score is still 2.
    Edit([&](World& world) {
        EXPECT_EQ(world.db.Int("SELECT HomeScore FROM match_score WHERE ID = ?", {user.m_nMatchResultID}), 2);
    });

    // The report must name the match as it was opened.
    Report(eKZPMatchType::Arcade, 1002, 1, 0);
    // The result ID is right but the stage is not. In the next two cases the type is wrong and
    // then the ID is unknown. The mismatch is refused even though the match is already closed, so
    // it is not taken for a repeat.
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    Report(eKZPMatchType::Friendly, kFirstStage, 1, 0);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    user.m_nMatchResultID = 12345;
    Report(eKZPMatchType::Arcade, kFirstStage, 1, 0);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

// The cards share the club's goals, as scorers and as providers, and a card named twice counts once.
TEST_F(ServerResults, TheScorersAreCreditedNoMoreThanTheScore) {
    // Gives the club enough MP to start the league match.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::MP, 100); });
    Start(eKZPMatchType::NimbraLeague, kComputerClub);
    const auto& cards = user.Players().rows;
    const int first = cards[0]->Int(eKZPMSGPlayer::ID);
    const int second = cards[1]->Int(eKZPMSGPlayer::ID);
    // With a score of 2:0 there are two goals and two assists to share out. The first card takes 2
    // goals and 1 assist, and its second entry is skipped. The other card claims 5 and 9 but gets
    // the rest, 0 goals and 1 assist.
    const std::vector<int> ids{first, first, second}, goals{2, 2, 5}, assists{1, 1, 9};
    user.RequestMatchResult(eKZPMatchType::NimbraLeague, kComputerClub, 2, 0, 3, ids, goals, assists);
    ASSERT_EQ(user.Result(), 0);
    Edit([&](World& world) {
        const auto credit = [&](int card) {
            const Row row = *world.db.FirstRow(
                "SELECT NimbraLeagueSeasonGoal AS g, NimbraLeagueSeasonAssist AS a FROM player WHERE ID = ?",
                {card});
            return std::pair(row.Int("g"), row.Int("a"));
        };
        EXPECT_EQ(credit(first), std::pair(2, 1));
        EXPECT_EQ(credit(second), std::pair(0, 1));
        EXPECT_EQ(world.db.Int("SELECT sum(goals) FROM match_scorer"), 2);
    });
}

TEST_F(ServerResults, OnlyAWinOpensTheNextArcadeStage) {
    // The win comes last, because the draw and the defeat must find the next stage still closed.
    // Spelling out std::tuple once fixes the type for the other entries.
    for (const auto& [home, away, opens] : {std::tuple{1, 1, false}, {0, 2, false}, {3, 1, true}}) {
        Start(eKZPMatchType::Arcade, kFirstStage);
        Report(eKZPMatchType::Arcade, kFirstStage, home, away);
        ASSERT_EQ(user.Result(), 0);
        // Asking for the next stage's team succeeds once that stage is open, which makes the
        // request a simple probe.
        user.RequestArcadeMatchTeamInfo(kFirstStage + 1);
        EXPECT_EQ(user.Result() == 0, opens) << home << ":" << away;
    }
}

TEST_F(ServerResults, AWinIsRewardedOnceAndAnythingElseNever) {
    const sDataMatchReward& table = ShippedTables().GetMatchReward(kFirstStage);
    Start(eKZPMatchType::Arcade, kFirstStage);
    // An open match counts as not won, so the reward cannot be taken before the report.
    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchReward_LoseMatch)) << "not reported yet";
    Report(eKZPMatchType::Arcade, kFirstStage, 2, 0);

    // SP is read after the report, so the difference below comes from the reward alone.
    const int sp = user.Club().Int(ClubField::SP);
    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    ASSERT_EQ(user.Result(), 0);
    const auto reward = user.Read<CMatchReward>();
    EXPECT_EQ(reward.Int(eKZPMSGMatchReward::ID), user.m_nMatchResultID);
    // Item ID 2 stands for SP, and its count must match what the club's SP rises by.
    EXPECT_EQ(reward.Int(eKZPMSGMatchReward::ItemID1), 2);
    const int earned = reward.Int(eKZPMSGMatchReward::ItemCount1);
    EXPECT_GE(earned, table.iSPMin);
    EXPECT_LE(earned, table.iSPMax);
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp + earned);
    // The ID list and the row's itemList run in parallel: an item found at position 3 must come
    // with the count itemList[3]. The search has to succeed before its position is used as an
    // index.
    for (const auto& [item, count] : {std::pair{eKZPMSGMatchReward::ItemID2, eKZPMSGMatchReward::ItemCount2},
                                      {eKZPMSGMatchReward::ItemID3, eKZPMSGMatchReward::ItemCount3}}) {
        const auto slot = std::ranges::find(GameTables::m_matchRewardItemIDs, reward.Int(item));
        ASSERT_NE(slot, GameTables::m_matchRewardItemIDs.end());
        EXPECT_EQ(reward.Int(count), table.itemList[slot - GameTables::m_matchRewardItemIDs.begin()]);
    }
    // The two extra items are drawn from the same list but must differ.
    EXPECT_NE(reward.Int(eKZPMSGMatchReward::ItemID2), reward.Int(eKZPMSGMatchReward::ItemID3));

    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchReward_AlreadyReward));
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp + earned);
    // Sending the report again must not make the match payable a second time.
    Report(eKZPMatchType::Arcade, kFirstStage, 2, 0);
    EXPECT_EQ(user.LastReply().Param(), 1);
    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchReward_AlreadyReward));

    Start(eKZPMatchType::Arcade, kFirstStage);
    Report(eKZPMatchType::Arcade, kFirstStage, 1, 1);
    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchReward_LoseMatch)) << "a draw is not won";
}

TEST_F(ServerResults, AGiveUpLosesTheOpenMatchByFifteenGoals) {
    Start(eKZPMatchType::Friendly, kComputerClub);
    // Read after the start, so the comparison shows that giving up neither costs nor returns MP.
    const int mp = user.Club().Int(ClubField::MP);
    user.RequestMatchGiveup(eKZPMatchType::Friendly, kComputerClub);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::MP), mp);
    // A second give-up is answered with 0 as well, like a repeated report.
    user.RequestMatchGiveup(eKZPMatchType::Friendly, kComputerClub);
    EXPECT_EQ(user.Result(), 0);
    Edit([&](World& world) {
        const auto score = world.db.FirstRow("SELECT HomeScore, AwayScore FROM match_score WHERE ID = ?",
                                             {user.m_nMatchResultID});
        ASSERT_TRUE(score);
        // The user's club is the home side, so the fifteen goals go to AwayScore.
        EXPECT_EQ(score->Int("HomeScore"), 0);
        EXPECT_EQ(score->Int("AwayScore"), 15);
    });
    Report(eKZPMatchType::Friendly, kComputerClub, 3, 0);
    EXPECT_EQ(user.LastReply().Param(), 1) << "a match given up stays lost";
    user.RequestMatchReward(eKZPMatchType::Friendly, kComputerClub);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::MatchReward_LoseMatch));
}

TEST_F(ServerResults, AnAutoPlayedMatchTakesATicket) {
    Edit([&](World& world) {
        // The stock is set to one ticket, so the first request uses it up and the second must be
        // refused without taking the amount below zero.
        world.db.Run("UPDATE inventory SET amount = 1 WHERE club = ? AND item = ?",
                     {user.clubId, kAutoMatchTicket});
    });
    user.RequestAutoMatch();
    EXPECT_EQ(user.Result(), 0);
    user.RequestAutoMatch();
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    Edit([&](World& world) { EXPECT_EQ(CountItem(world, user.clubId, kAutoMatchTicket), 0); });
}

TEST_F(ServerResults, TheSponsorsLoungeRaisesTheSPOfAWin) {
    const sDataMatchReward& table = ShippedTables().GetMatchReward(kFirstStage);
    Edit([&](World& world) {
        world.db.Run("UPDATE building SET Level = 50 WHERE club = ? AND ID = 3", {user.clubId}); // +75 %
    });
    Start(eKZPMatchType::Arcade, kFirstStage);
    Report(eKZPMatchType::Arcade, kFirstStage, 2, 0);
    user.RequestMatchReward(eKZPMatchType::Arcade, kFirstStage);
    ASSERT_EQ(user.Result(), 0);
    const int earned = user.Read<CMatchReward>().Int(eKZPMSGMatchReward::ItemCount1);
    // A bonus of 75 % is a factor of 7/4. Multiplying comes first because 7 / 4 alone is 1 in
    // integers: a bound of 101 becomes 707 / 4 = 176.
    EXPECT_GE(earned, table.iSPMin * 7 / 4);
    EXPECT_LE(earned, table.iSPMax * 7 / 4);
}

TEST_F(ServerResults, AResultIdSurvivesARestartAndIsNeverGivenAgain) {
    // Declared before both servers, so the folder is removed after they have let go of the file in
    // it.
    engine::TempFolder folder;
    const auto file = folder.Path() / "server.db";
    int first = 0;
    {
        // The inner scope ends the first server before the second one opens the same file.
        InProcessServer before(file);
        ServerUser player(before.Game(), "Beta FC");
        player.RequestMatchStart(eKZPMatchType::Friendly, kComputerClub);
        ASSERT_EQ(player.Result(), 0);
        first = player.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
    }
    InProcessServer after(file);
    ServerUser player(after.Game(), "Beta FC");
    // The new user object has not started a match itself, so it is given the ID from before the
    // restart. Param 0 below shows that the match was still open.
    player.m_nMatchResultID = first;
    player.RequestMatchResult(eKZPMatchType::Friendly, kComputerClub, 1, 0, 0, {}, {}, {});
    EXPECT_EQ(player.Result(), 0);
    EXPECT_EQ(player.LastReply().Param(), 0);
    player.RequestMatchStart(eKZPMatchType::Friendly, kComputerClub);
    ASSERT_EQ(player.Result(), 0);
    // The counter must go on from the stored matches. If it began again, a new match could share
    // an ID with an old one.
    EXPECT_GT(player.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID), first);
}

} // namespace
} // namespace prxm2::server
