/*
 * Moves the server's clock through the life of six knock-out tournaments and checks what a club
 * sees and pays: the schedule, entry and its refusals, the rounds, the bracket and the rewards.
 * The tournaments catch up with the clock when a club asks, so a test advances the hours, sends a
 * request and only then reads or edits the stored rows. A strength written after the draw and
 * before the first round settles how the club fares. At the end the server's sum of a squad is
 * held against the client's.
 */
#include <chrono>

#include "club/Abilities.h"
#include "net/records/SeasonRecords.h"
#include "net/records/TournamentRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "standins/server/features/TournamentRounds.h"
#include "tests/support/ClubRun.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using enum eKZPMSGTournamentInfo;
using Result = eKZPMSGTournamentMatchResult;

constexpr int kTicket = 203;

// The servers of the tests start on a Monday at noon. By then the Bronze Cup (1) has just closed its
// registration, the Silver (2), Challenge (3) and Open (4) Cups take entries, the Gold Cup (5) is over and
// the Masters Cup (6) is in its round of 4.
constexpr int kBronze = 1, kSilver = 2, kChallenge = 3, kOpen = 4, kGold = 5, kMasters = 6;

/// The whole steps of 6 in a difference, rounded down.
int FloorSteps(int difference) {
    // C++ division drops the fraction towards zero, so a negative difference needs its own path:
    // for -7 it gives -((7 + 5) / 6) = -2, where -7 / 6 would give -1. An exact -6 still gives -1.
    return difference >= 0 ? difference / 6 : -((-difference + 5) / 6);
}

class ServerTournaments : public ServerTest {
protected:
    CTournamentInfo Row(int type) {
        user.RequestTournamentInfo();
        EXPECT_EQ(user.Result(), 0);
        const auto rows = user.Read<CTournamentInfoList>();
        EXPECT_EQ(rows.nCount(), kCupCount);
        // Types count from 1 and rows from 0. A list that is too short gives an empty record, so
        // the test fails on its checks instead of reading past the end. The record is copied,
        // because the list ends with this call.
        return rows.nCount() >= type ? *rows[type - 1] : CTournamentInfo();
    }

    CTournamentMatchResultList Bracket(int type) {
        user.RequestTournamentMatchResultList(type);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CTournamentMatchResultList>();
    }

    // A negative number turns the clock back.
    void Hours(double hours) { host.AdvanceClock(hours * kHour); }

    /// Makes the club that strong in the tournament that it has been drawn in by now.
    void SetStrength(int clubId, int type, int strength) {
        // The request makes the draw happen if its time has come. Without it the entrant's row
        // might not exist yet, and the update would match nothing and say nothing. Matches already
        // played keep their results.
        user.RequestTournamentInfo();
        Edit([&](World& world) {
            world.db.Run("UPDATE tournament_entrant SET strength = ? WHERE ClubID = ? AND Type = ?",
                         {strength, clubId, type});
        });
    }

    int Tickets() {
        int count = 0;
        Edit([&](World& world) { count = CountItem(world, user.clubId, kTicket); });
        return count;
    }
};

TEST_F(ServerTournaments, SixRowsInOrderOnAStaggeredSchedule) {
    user.RequestTournamentInfo();
    ASSERT_EQ(user.Result(), 0);
    const auto rows = user.Read<CTournamentInfoList>();
    ASSERT_EQ(rows.nCount(), kCupCount);
    // 1 stands for open to entries, 2 for under way and 3 for over.
    constexpr int kOpens[] = {2, 1, 1, 1, 3, 2};
    for (int index = 0; index < kCupCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(rows[index]->Int(Type), index + 1);
        EXPECT_EQ(rows[index]->Int(Open), kOpens[index]);
        EXPECT_EQ(rows[index]->Int(Join), 0);
        EXPECT_EQ(rows[index]->Int(Rank), 0);
        EXPECT_EQ(rows[index]->Text(MatchClubName), "");
    }
    EXPECT_EQ(rows[kBronze - 1]->Int(Round), 512) << "drawn, nothing played yet";
    EXPECT_EQ(rows[kMasters - 1]->Int(Round), 4);
    // While entries are taken there is no round yet, so it reads 0.
    EXPECT_EQ(rows[kSilver - 1]->Int(Round), 0);
    const auto& gold = *rows[kGold - 1];
    EXPECT_NE(gold.Int(WinnerClubID), 0);
    EXPECT_NE(gold.Text(WinnerClubName), "");
    EXPECT_NE(gold.Text(WinnerClubNation), "");
    EXPECT_GE(gold.Int(WinnerClubEmblem), 100'100);
    EXPECT_EQ(rows[kMasters - 1]->Text(WinnerClubName), "") << "not over yet";

    // The home screen's box shows the same rows.
    user.RequestHomeInfo();
    const auto boxes = user.Read<CHomeTournamentInfoList>();
    ASSERT_EQ(boxes.nCount(), kCupCount);
    // The clock has not moved since the first request, so both screens must tell of the same
    // round.
    for (int index = 0; index < kCupCount; ++index) {
        EXPECT_EQ(boxes[index]->Int(eKZPMSGHomeTournamentInfo::Open), kOpens[index]);
        EXPECT_EQ(boxes[index]->Int(eKZPMSGHomeTournamentInfo::Round), rows[index]->Int(Round));
    }
    EXPECT_EQ(boxes[kGold - 1]->Text(eKZPMSGHomeTournamentInfo::WinnerClubName), gold.Text(WinnerClubName));

    // Each day's registration opens where the day before's did.
    Hours(24);
    // A full day later the schedule stands at the same point, so the Gold Cup is over again, now
    // with the winner of the next day's tournament.
    const auto nextDay = Row(kGold);
    EXPECT_EQ(nextDay.Int(Open), 3);
    EXPECT_NE(nextDay.Text(WinnerClubName), "");
}

TEST_F(ServerTournaments, JoiningPaysTheEntryAndTheMatchPointsOnce) {
    const CClubInfo before = user.Club();
    user.RequestTournamentJoin(kChallenge, 5000);
    ASSERT_EQ(user.Result(), 0);
    const CClubInfo after = user.Club();
    // The entry costs 10,000 SP and 50 MP; the cases of refusal further down stay one short of
    // each.
    EXPECT_EQ(after.Int(ClubField::SP), before.Int(ClubField::SP) - 10'000);
    EXPECT_EQ(after.Int(ClubField::MP), before.Int(ClubField::MP) - 50);
    EXPECT_EQ(Row(kChallenge).Int(Join), 1);
    EXPECT_EQ(Row(kSilver).Int(Join), 0);

    // Sent twice, it is refused and paid for no more.
    user.RequestTournamentJoin(kChallenge, 5000);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TournamentJoin_AlreadyTournamentJoin));
    user.RequestTournamentJoin(kSilver, 5000);
    // An entry in one tournament bars the club from another, with a code that differs from that
    // for the same one twice.
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TournamentJoin_AlreadyAnotherTournamentJoin));
    EXPECT_EQ(user.Club().Int(ClubField::SP), after.Int(ClubField::SP));

    // The tickets' tournaments take one ticket instead of SP.
    ServerUser other(host.Game(), "Beta FC");
    Hours(4); // the Gold Cup's registration opens at 16:00
    const int sp = other.Club().Int(ClubField::SP);
    int tickets = 0;
    // Counted in the world for this second club, as Tickets looks only at the fixture's own.
    Edit([&](World& world) { tickets = CountItem(world, other.clubId, kTicket); });
    other.RequestTournamentJoin(kGold, 5000);
    ASSERT_EQ(other.Result(), 0);
    // The SP must stay as they were, since a single ticket is the whole price.
    EXPECT_EQ(other.Club().Int(ClubField::SP), sp);
    Edit([&](World& world) { EXPECT_EQ(CountItem(world, other.clubId, kTicket), tickets - 1); });
}

TEST_F(ServerTournaments, JoinRefusals) {
    struct Case {
        const char* what;
        int type;
        // Runs just before the request and puts the club into the state that the case is about.
        std::function<void(World&, int clubId)> scene;
        int result;
    };
    const auto none = [](World&, int) {};
    const Case cases[] = {
        {"under way", kBronze, none, ResultOf(Refusal::TournamentJoin_IsNotTournamentMatchTime)},
        {"finished", kGold, none, ResultOf(Refusal::TournamentJoin_IsNotTournamentMatchTime)},
        {"too little SP", kChallenge,
         [](World& world, int clubId) { SetClubField(world, clubId, ClubField::SP, 9'999); },
         ResultOf(Refusal::TournamentJoin_IsNotEnoughSP)},
        {"too few MP", kChallenge,
         [](World& world, int clubId) { SetClubField(world, clubId, ClubField::MP, 49); },
         ResultOf(Refusal::TournamentJoin_IsNotEnoughMatchPoint)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Edit([&](World& world) { test.scene(world, user.clubId); });
        // Read after the scene has run, so the balance it set is the one that must survive the
        // refusal.
        const CClubInfo before = user.Club();
        user.RequestTournamentJoin(test.type, 5000);
        EXPECT_EQ(user.Result(), test.result);
        EXPECT_EQ(user.Club().Int(ClubField::SP), before.Int(ClubField::SP)) << "nothing is taken";
        EXPECT_EQ(Row(test.type).Int(Join), 0);
        // Gives the club enough of both again, or the SP taken away in one case would also decide
        // the next. The Gold Cup part below relies on these amounts too.
        Edit([&](World& world) {
            SetClubField(world, user.clubId, ClubField::SP, 50'000);
            SetClubField(world, user.clubId, ClubField::MP, 100);
        });
    }

    // The Gold Cup: a ticket each, 64 places.
    Hours(4);
    // With no tickets the entry fails under the same code as too little SP.
    Edit([&](World& world) {
        world.db.Run("UPDATE inventory SET amount = 0 WHERE club = ? AND item = ?", {user.clubId, kTicket});
    });
    user.RequestTournamentJoin(kGold, 5000);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TournamentJoin_IsNotEnoughSP)) << "no ticket";
    // The ticket removes the reason for the refusal above, and 64 entries fill the places. They
    // must carry the cycle that the present hour belongs to, which CupTimeAt works out, to count
    // for the registration now open.
    Edit([&](World& world) {
        AddItem(world, user.clubId, kTicket, 1);
        for (int clubId = 1; clubId <= 64; ++clubId) {
            world.db.Run("INSERT INTO tournament_entry (Type, cycle, club, ability) VALUES (?, ?, ?, 1000)",
                         {kGold, CupTimeAt(kGold, world.now).cycle, clubId});
        }
    });
    user.RequestTournamentJoin(kGold, 5000);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::TournamentJoin_JoinPlayerFull));
}

// The band goes by the server's own sum of the squad, whatever the client sends; each point that a card
// adds to a group moves it by 6.
TEST_F(ServerTournaments, TheAbilityBandAtItsEdges) {
    struct Case {
        int type;
        int edge;
        bool isCeiling;
    };
    // The Silver and Challenge Cups admit clubs up to the edge, the Open Cup from the edge
    // upwards.
    const Case cases[] = {{kSilver, 7000, true}, {kChallenge, 6000, true}, {kOpen, 7000, false}};
    int club = 0;
    for (const Case& test : cases) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(testing::Message() << test.type << (inside ? " inside" : " outside"));
            // A new club for each of the six runs, because an entry bars a club from the other
            // tournaments and its card has been changed.
            ServerUser entrant(host.Game(), "Band " + std::to_string(++club));
            int strength = 0;
            Edit([&](World& world) {
                const int plain = SquadStrength(world, entrant.clubId);
                // Finds the last step inside the band, or the first one outside. With a plain sum
                // of 6,800 and a ceiling of 7,000, 200 / 6 gives 33 steps and 6,998; one more
                // gives 7,004. With 7,000 as a floor the same club needs 34 steps to be inside,
                // and 33 leave it outside.
                const int steps = test.isCeiling ? FloorSteps(test.edge - plain) + (inside ? 0 : 1)
                                                 : -FloorSteps(plain - test.edge) + (inside ? 0 : -1);
                // The steps go to one card in slot 0, so a single group of the sum moves. The
                // check after it proves that each point is worth 6; if that changed, the edges
                // worked out above would be wrong.
                world.db.Run(R"(UPDATE player SET BaseAttack = BaseAttack + ? WHERE ID =
                                (SELECT min(ID) FROM player WHERE ClubID = ? AND Formation = 0))",
                             {steps, entrant.clubId});
                strength = SquadStrength(world, entrant.clubId);
                EXPECT_EQ(strength, plain + 6 * steps);
            });
            EXPECT_EQ(test.isCeiling ? strength <= test.edge : strength >= test.edge, inside);
            // The figure sent contradicts the truth where it can: an inside club claims two
            // billion, far over any ceiling, and an outside club claims the edge itself, which
            // would be admitted.
            entrant.RequestTournamentJoin(test.type, inside ? 2'000'000'000 : test.edge);
            EXPECT_EQ(entrant.Result(), inside ? 0 : Answer::kBadRequest);
            if (inside) {
                Edit([&](World& world) {
                    EXPECT_EQ(
                        world.db.Int("SELECT ability FROM tournament_entry WHERE club = ?", {entrant.clubId}),
                        strength)
                        << "it plays with the server's figure";
                });
            }
        }
    }
}

TEST_F(ServerTournaments, AClubKnockedOutKeepsItsRankAndItsLastOpponent) {
    user.RequestTournamentJoin(kChallenge, 5000);
    ASSERT_EQ(user.Result(), 0);
    Hours(8); // registration closes at 20:00
    auto row = Row(kChallenge);
    EXPECT_EQ(row.Int(Open), 2);
    // Before the first match Round is the number of clubs still in, Rank is 0, and the club shown
    // is the next opponent.
    EXPECT_EQ(row.Int(Round), 512);
    EXPECT_EQ(row.Int(Rank), 0);
    const std::string next = row.Text(MatchClubName);
    EXPECT_NE(next, "");
    EXPECT_NE(row.Int(MatchClubID), 0);
    EXPECT_NE(row.Text(MatchClubEmblem), "");

    // Written between the draw at 20:00 and the first round at 21:00, so the club goes out in its
    // first match.
    SetStrength(user.clubId, kChallenge, 1);
    // Taken after the entry was paid. The Gold Cup joined later costs a ticket and no SP, so this
    // figure can still be compared at the end.
    const int sp = user.Club().Int(ClubField::SP);
    Hours(1);
    row = Row(kChallenge);
    EXPECT_EQ(row.Int(Open), 2);
    EXPECT_EQ(row.Int(Round), 256);
    // The rank is the size of the round in which the club went out. It stays at 512 while Round
    // goes on to 256.
    EXPECT_EQ(row.Int(Rank), 512);
    EXPECT_EQ(row.Text(MatchClubName), next) << "the club that knocked it out";

    // Out of one, it may enter another while the first plays on.
    user.RequestTournamentJoin(kGold, 5000);
    EXPECT_EQ(user.Result(), 0);

    // The Challenge Cup's final is played at 05:00; the last 512 earn nothing.
    Hours(9);
    row = Row(kChallenge);
    EXPECT_EQ(row.Int(Open), 3);
    EXPECT_EQ(row.Int(Rank), 512);
    // The end of the tournament clears neither the rank nor the last opponent.
    EXPECT_EQ(row.Text(MatchClubName), next);
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp);
}

TEST_F(ServerTournaments, TheWinnerIsPaidAndShownWithTheBracket) {
    user.RequestTournamentJoin(kChallenge, 5000);
    ASSERT_EQ(user.Result(), 0);
    Hours(8);
    // Far above the other entrants, so the club can be expected to win all nine rounds. It has to
    // be set before 21:00, when the first is played.
    SetStrength(user.clubId, kChallenge, 10'000'000);
    const int sp = user.Club().Int(ClubField::SP);
    const int tickets = Tickets();

    // Nine rounds from 21:00: the last 16 are known after five, and listed once they have played.
    Hours(5);
    // It is 01:00 and the rounds of 21:00 to 01:00 have cut 512 clubs to 256, 128, 64, 32 and 16.
    EXPECT_EQ(Row(kChallenge).Int(Round), 16);
    EXPECT_EQ(Bracket(kChallenge).nCount(), 0) << "a match to come is no result";
    Hours(1);
    auto bracket = Bracket(kChallenge);
    // The round of 16 was played at 02:00 and gives eight matches, the first that the bracket
    // lists.
    ASSERT_EQ(bracket.nCount(), 8);
    for (const auto& match : bracket) {
        EXPECT_EQ(match->Int(Result::Round), 16);
        EXPECT_NE(match->Int(Result::ID), 0);
        EXPECT_NE(match->Text(Result::AwayClubName), "");
    }
    Hours(1);
    bracket = Bracket(kChallenge);
    // The four quarter-finals of 03:00 follow the eight earlier matches, so cell 8 is the first of
    // them and is fed by cells 0 and 1.
    ASSERT_EQ(bracket.nCount(), 12);
    EXPECT_EQ(bracket[8]->Int(Result::Round), 8);
    // A quarter-final's clubs are the winners of two neighbouring matches.
    const auto winnerOf = [](const CTournamentMatchResult& match) {
        // A draw would count for the away club here; the loop over the finished bracket checks
        // that no match ends level.
        return match.Int(Result::HomeScore) > match.Int(Result::AwayScore) ? match.Int(Result::HomeClubID)
                                                                           : match.Int(Result::AwayClubID);
    };
    EXPECT_EQ(bracket[8]->Int(Result::HomeClubID), winnerOf(*bracket[0]));
    EXPECT_EQ(bracket[8]->Int(Result::AwayClubID), winnerOf(*bracket[1]));

    Hours(2);
    const auto row = Row(kChallenge);
    EXPECT_EQ(row.Int(Open), 3);
    EXPECT_EQ(row.Int(Rank), 1);
    EXPECT_EQ(row.Int(WinnerClubID), user.clubId);
    EXPECT_EQ(row.Text(WinnerClubName), "Alpha FC");
    // The balance was noted after the entry fee, so the difference is the winner's reward alone,
    // with two tickets beside it.
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp + 150'000);
    EXPECT_EQ(Tickets(), tickets + 2);

    bracket = Bracket(kChallenge);
    ASSERT_EQ(bracket.nCount(), 16);
    // Cells run from the round of 16 to the final: 8 + 4 + 2 + 1 = 15 matches.
    constexpr int kRounds[] = {16, 16, 16, 16, 16, 16, 16, 16, 8, 8, 8, 8, 4, 4, 2};
    for (int cell = 0; cell < 15; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(bracket[cell]->Int(Result::Round), kRounds[cell]);
        EXPECT_NE(bracket[cell]->Int(Result::AwayClubID), 0);
        EXPECT_NE(bracket[cell]->Text(Result::HomeClubNation), "");
        EXPECT_NE(bracket[cell]->Text(Result::AwayClubEmblem), "");
        EXPECT_NE(bracket[cell]->Int(Result::HomeScore), bracket[cell]->Int(Result::AwayScore));
    }
    EXPECT_EQ(winnerOf(*bracket[14]), user.clubId);
    // The sixteenth cell is no match: it holds the winner as home club and has no opponent.
    EXPECT_EQ(bracket[15]->Int(Result::AwayClubID), 0);
    EXPECT_EQ(bracket[15]->Int(Result::HomeClubID), user.clubId);

    // The rewards are paid once, however often the club asks.
    Hours(1);
    EXPECT_EQ(user.Club().Int(ClubField::SP), sp + 150'000);

    user.RequestTournamentSeasonHistory();
    const auto wins = user.Read<CTournamentSeasonHistoryList>();
    // One row for each tournament in the order of their types, also for those that the club has
    // never won.
    ASSERT_EQ(wins.nCount(), kCupCount);
    EXPECT_EQ(wins[kChallenge - 1]->Int(eKZPMSGTournamentSeasonHistory::WinCount), 1);
    EXPECT_EQ(wins[kBronze - 1]->Int(eKZPMSGTournamentSeasonHistory::WinCount), 0);
    user.RequestTournamentWinnerList();
    const auto winners = user.Read<CTournamentWinnerList>();
    EXPECT_NE(winners.Find(eKZPMSGTournamentWinner::ClubID, user.clubId), nullptr);
}

// Only the day before keeps its bracket, so a clock set back two days finds the Gold Cup's gone.
TEST_F(ServerTournaments, AClockSetBackFindsAnOldBracketEmpty) {
    ASSERT_EQ(Row(kGold).Int(Open), 3);
    ASSERT_EQ(Bracket(kGold).nCount(), 16);
    // Two days on, the bracket shown belongs to a later tournament, and the catching up has
    // dropped the older one.
    Hours(48);
    EXPECT_EQ(Bracket(kGold).nCount(), 16);
    Hours(-48);
    // The state comes from the clock and reads as over again, but the matches are stored rows and
    // do not come back with it.
    EXPECT_EQ(Row(kGold).Int(Open), 3);
    EXPECT_EQ(Bracket(kGold).nCount(), 0);
}

TEST_F(ServerTournaments, ATournamentOfADayIsPlayedOutQuickly) {
    // Away from 12:00 to 03:00: the Silver Cup is drawn and all its 1023 matches played on the club's return.
    user.RequestTournamentJoin(kSilver, 5000);
    ASSERT_EQ(user.Result(), 0);
    Hours(15);
    // Real time, unlike the server's clock. Only the first request after the jump is timed, as
    // that is the one that has to make the draw and play every round.
    const auto start = std::chrono::steady_clock::now();
    const auto row = Row(kSilver);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(row.Int(Open), 3);
    // The club's own strength is left alone, so any final place will do; it only has to have one.
    EXPECT_GT(row.Int(Rank), 0);
    EXPECT_LT(took, kQuickCatchUp);
    int matches = 0;
    Edit([&](World& world) {
        matches = world.db.Int("SELECT count(*) FROM tournament_match WHERE Type = ? AND cycle = ?",
                               {kSilver, CupTimeAt(kSilver, world.now).cycle});
    });
    // Each match puts out one club, so 1,024 entrants need 1,023 matches to leave a winner.
    EXPECT_EQ(matches, 1023);
}

// Joins a test fixture with a signed-in client, so the client's global functions and the server's
// world can be asked about the same club.
class ServerTournamentStrength : public testing::Test, public ClubRun {};

// The server's sum of a squad is the one that the client shows and checks against a tournament's band: with
// the cards' bonuses, their engravings and camps (a goalkeeper's too), the club's bonuses, and no bench.
TEST_F(ServerTournamentStrength, TheServerSumsASquadAsTheClientDoes) {
    // Has to come first, because the club's ID is read from what the client received.
    SignIn();
    const int clubId = club.GetClubINT(eKZPMSGClubInfo::ID);
    CClubInfo clubInfo;
    CPlayerList cards;
    int strength = 0;
    host.Game().Edit([&](World& world) {
        const auto& camps = world.tables.m_mapTaining.Rows();
        // An ASSERT inside the lambda leaves only the lambda. The table must have a row, since the
        // first camp's ID is used in the update.
        ASSERT_FALSE(camps.empty());
        // Gives each bonus of a card a value other than zero, so that one left out by either side
        // shows as a difference. Slot 0 brings in the goalkeeper.
        world.db.Run(R"(UPDATE player SET BaseDefense = 4, Defense = 2, EngraveStats1 = 2, EngraveValue1 = 3,
                        EngraveStats2 = 5, EngraveValue2 = 1, EngraveStats3 = 9, EngraveValue3 = 7,
                        TrainingID1 = ?, TrainingAd1 = 5, TrainingPn1 = 2, TrainingID2 = 987654, TrainingAd2 = 9
                        WHERE ClubID = ? AND Formation IN (0, 3, 26))",
                     {camps.front().iID, clubId});
        // The bonuses that come from the club itself, on top of those on its cards.
        world.db.Run("UPDATE club SET CollectionTechnique = 2, ATeamClearGaolkeeper = 1 WHERE ID = ?",
                     {clubId});
        // The records for the client and the server's sum are taken in the same edit, after both
        // updates, so they describe the same state.
        clubInfo = LoadClub(world, clubId);
        cards = LoadPlayers(world, clubId);
        strength = SquadStrength(world, clubId);
    });
    // Taken before the client gets the changed records. The client's sum must then rise, which
    // shows that the bonuses count at all; equality alone would also hold if both sides ignored
    // them.
    const int plain = KZPGlobal::GetSqaudAbility();
    // Both records have to be replaced, as the sum draws on the club's bonuses as well as on the
    // cards.
    club.ReplaceMyClub(std::make_shared<CClubInfo>(clubInfo));
    club.ReplaceMyPlayerList(std::make_shared<CPlayerList>(cards));
    EXPECT_GT(KZPGlobal::GetSqaudAbility(), plain);
    EXPECT_EQ(strength, KZPGlobal::GetSqaudAbility());
}

} // namespace
} // namespace prxm2::server
