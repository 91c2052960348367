/*
 * Checks the matches against national teams: tickets, levels, the ranking and the bonus. An
 * opponent's id is the nation times 10,000 plus the levels that must be cleared first. The fixture
 * plays a match as a client does, with a start that takes a ticket and a result that may clear a
 * level. The reply to the team list also carries the filled bonus as its parameter, so tests read
 * it right after fetching a nation's row.
 */
#include "net/records/MatchRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

// The item that tickets are made of, three for each.
constexpr int kTicketPiece = 204;

class ServerNationalTeams : public ServerTest {
protected:
    int FirstNation() const { return ShippedTables().m_mapAMatch.Rows().front().iNation; }

    // Returns a copy, as the list ends with the call, and an empty row if the nation is missing.
    // It also leaves the team list as the last reply, whose parameter is the bonus.
    CATeamInfo NationRow(int nation) {
        user.RequestATeamInfo();
        const auto list = user.Read<CATeamInfoList>();
        const auto row = list.Find(eKZPMSGATeamInfo::ATeamID, nation);
        return row ? *row : CATeamInfo();
    }

    // The assertions leave only this helper when they fail; the calling test goes on.
    void Play(int teamId, int home, int away) {
        user.RequestMatchStart(eKZPMatchType::AMatch, teamId);
        ASSERT_EQ(user.Result(), 0);
        // The client must know the result that the start opened before it sends the score, so this
        // has to stand between the two requests.
        user.m_nMatchResultID = user.Read<CMatchResultList>().First()->Int(eKZPMSGMatchResult::ID);
        user.RequestMatchResult(eKZPMatchType::AMatch, teamId, home, away, 0, {}, {}, {});
        ASSERT_EQ(user.Result(), 0);
    }
};

TEST_F(ServerNationalTeams, EveryNationInTableOrderAndTheUsersRowLast) {
    user.RequestATeamInfo();
    ASSERT_EQ(user.Result(), 0);
    // The bonus of a new club is empty.
    EXPECT_EQ(user.LastReply().Param(), 0);
    const auto nations = user.Read<CATeamInfoList>();
    const auto& table = ShippedTables().m_mapAMatch.Rows();
    ASSERT_EQ(nations.nCount(), std::ssize(table));
    for (int index = 0; index < nations.nCount(); ++index) {
        EXPECT_EQ(nations.rows[index]->Int(eKZPMSGATeamInfo::ATeamID), table[index].iNation);
        EXPECT_EQ(nations.rows[index]->Int(eKZPMSGATeamInfo::ATeamTicket), 3);
        EXPECT_EQ(nations.rows[index]->Int(eKZPMSGATeamInfo::ATeamLevel), 0);
    }
    const auto rankers = user.Read<CATeamRankerList>();
    // The ten best clubs, and then the user's own row whatever its rank.
    ASSERT_EQ(rankers.nCount(), 11);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(rankers.rows[index]->Int(eKZPMSGATeamRanker::Rank), index + 1);
        if (index > 0) {
            // Equal totals may stand next to each other; only a rise down the list is wrong.
            EXPECT_LE(rankers.rows[index]->Int(eKZPMSGATeamRanker::TotalLevel),
                      rankers.rows[index - 1]->Int(eKZPMSGATeamRanker::TotalLevel));
        }
    }
    EXPECT_EQ(rankers.rows.back()->Int(eKZPMSGATeamRanker::ClubID), user.clubId);
    EXPECT_EQ(rankers.rows.back()->Int(eKZPMSGATeamRanker::Rank), 0) << "nothing cleared yet";

    // Among the best, the user's row still comes last once more.
    Edit([&](World& world) {
        // Without a nation in the condition, this lifts all of the club's rows to level 100,
        // enough for first place.
        world.db.Run("UPDATE national_team SET ATeamLevel = 100 WHERE club = ?", {user.clubId});
    });
    user.RequestATeamInfo();
    const auto best = user.Read<CATeamRankerList>();
    ASSERT_EQ(best.nCount(), 11);
    EXPECT_EQ(best.rows.front()->Int(eKZPMSGATeamRanker::ClubID), user.clubId);
    EXPECT_EQ(best.rows.back()->Int(eKZPMSGATeamRanker::ClubID), user.clubId);
    EXPECT_EQ(best.rows.back()->Int(eKZPMSGATeamRanker::Rank), 1);
}

TEST_F(ServerNationalTeams, AMatchNeedsATicketAndTheLevelsBelow) {
    // For nation 2 this is 20000, the first level; 20001 is the second and needs the first to be
    // cleared.
    const int team = FirstNation() * 10'000;
    user.RequestATeamMatchTeamInfo(team + 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ATeamMatchTeamInfo_IsNotMatchLevel));
    // The levels end at 99 in the id, so adding 100 goes past the last one.
    user.RequestATeamMatchTeamInfo(team + 100);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ATeamMatchTeamInfo_MaxLevel));
    user.RequestATeamMatchTeamInfo(team);
    EXPECT_EQ(user.Result(), 0);

    // The start takes the ticket, so three matches spend all three.
    for (int match = 0; match < 3; ++match)
        Play(team, 0, 1);
    EXPECT_EQ(NationRow(FirstNation()).Int(eKZPMSGATeamInfo::ATeamTicket), 0);
    user.RequestATeamMatchTeamInfo(team);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ATeamMatchTeamInfo_IsNotEnoughItem));
    // Without a ticket the team's info gives a proper refusal, while a start that skips that step
    // is a bad request.
    user.RequestMatchStart(eKZPMatchType::AMatch, team);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

TEST_F(ServerNationalTeams, AWinClearsTheNextLevelOnceAndFillsTheBonus) {
    const int nation = FirstNation();
    const int gp = user.Club().Int(ClubField::GP);
    // Winning at the level above those cleared raises the nation from 0 to 1, adds 10 to the bonus
    // and earns 5 GP.
    Play(nation * 10'000, 2, 0);
    EXPECT_EQ(NationRow(nation).Int(eKZPMSGATeamInfo::ATeamLevel), 1);
    EXPECT_EQ(user.LastReply().Param(), 10);
    EXPECT_EQ(user.Club().Int(ClubField::GP), gp + 5);

    Play(nation * 10'000, 2, 0); // level 1 again
    // A draw at the next level does not clear it. Over this match and the repeated win, the bonus
    // grows by 10 in all.
    Play(nation * 10'000 + 1, 1, 1);
    EXPECT_EQ(NationRow(nation).Int(eKZPMSGATeamInfo::ATeamLevel), 1);
    EXPECT_EQ(user.LastReply().Param(), 20);

    // Thirty levels raise the nation's ability group by one.
    Edit([&](World& world) {
        // The three matches above used up the tickets, so one is given back for the thirtieth
        // level.
        world.db.Run(
            "UPDATE national_team SET ATeamLevel = 29, ATeamTicket = 1 WHERE club = ? AND ATeamID = ?",
            {user.clubId, nation});
    });
    Play(nation * 10'000 + 29, 3, 2);
    // iGainedStat counts from 1 while the club's fields follow one another from ATeamClearAttack,
    // so stat 1 is offset 0.
    const int group = ShippedTables().GetAMatch(nation).iGainedStat - 1;
    EXPECT_EQ(user.Club().Int(ClubField::ATeamClearAttack + group), 1);
}

TEST_F(ServerNationalTeams, TicketsAreMadeOfThreePiecesAndAChosenNationIsForSubscribers) {
    const int nation = FirstNation();
    Edit([&](World& world) {
        // An update, so it relies on the new club already having a row for this item.
        world.db.Run("UPDATE inventory SET amount = 10 WHERE club = ? AND item = ?",
                     {user.clubId, kTicketPiece});
    });
    user.RequestATeamTicket(nation, 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ATeamTicket_IsNotSubscription));
    // Four tickets need 12 pieces and the club has 10.
    user.RequestATeamTicket(0, 4);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ATeamTicket_IsNotEnoughItem));

    // Nation 0 leaves the choice to the server. Two tickets cost 6 pieces, so 4 are left.
    user.RequestATeamTicket(0, 2);
    ASSERT_EQ(user.Result(), 0);
    user.RequestATeamInfo();
    int tickets = 0;
    for (const auto& row : user.Read<CATeamInfoList>())
        tickets += row->Int(eKZPMSGATeamInfo::ATeamTicket);
    // Only the sum is checked, because the nations that got the tickets are not known: 30 nations
    // would hold 90 + 2.
    EXPECT_EQ(tickets, 3 * user.Read<CATeamInfoList>().nCount() + 2);

    Edit([&](World& world) {
        // A subscription that runs for another hour makes the chosen nation allowed.
        world.db.Run("UPDATE club SET subscription_until = now() + 3600 WHERE ID = ?", {user.clubId});
    });
    user.RequestATeamTicket(nation, 1);
    ASSERT_EQ(user.Result(), 0);
    // At least 4, since one of the two earlier tickets may have gone to this nation as well.
    EXPECT_GE(NationRow(nation).Int(eKZPMSGATeamInfo::ATeamTicket), 4);
    // 10 - 6 - 3 leaves one piece, so the refused requests took nothing.
    Edit([&](World& world) { EXPECT_EQ(CountItem(world, user.clubId, kTicketPiece), 1); });
}

TEST_F(ServerNationalTeams, AFullBonusIsMailedAndTheRestKept) {
    user.RequestATeamReward();
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    // Two and a half times a full bonus, to show that one request takes just 100 and sends one
    // mail.
    Edit([&](World& world) { world.db.Run("INSERT INTO national_bonus VALUES (?, 250)", {user.clubId}); });
    user.RequestATeamReward();
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 150);
    Edit([&](World& world) {
        EXPECT_EQ(world.db.Int("SELECT count(*) FROM mail WHERE ClubID = ?", {user.clubId}), 1);
    });
    // Asked again to show that the rest of 150 was stored, not merely reported.
    user.RequestATeamInfo();
    EXPECT_EQ(user.LastReply().Param(), 150);
}

} // namespace
} // namespace prxm2::server
