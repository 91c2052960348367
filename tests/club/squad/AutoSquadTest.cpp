/*
 * Builds a small club by hand, runs the automatic line-up once and compares where every forward
 * and the defender end up. Abilities are measured through KZPGlobal instead of being written down,
 * so the cases rest on the order of the players and not on figures of the table. The result is
 * read from both the edited preset and the card manager's slot list, which have to agree. The
 * roles must be set before the run, because part of the test is who inherits them.
 */
#include <gmock/gmock.h>

#include "club/Abilities.h"
#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "tests/support/CardRun.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;

class AutoSquadTest : public testing::Test, public CardRun {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static std::shared_ptr<CPlayer> Card(int id, int licence, int slot, int attackBonus = 0) {
        auto card = std::make_shared<CPlayer>();
        card->Set(Field::ID, id);
        card->Set(Field::License, licence);
        card->Set(Field::Formation, slot);
        card->Set(Field::BaseAttack, attackBonus);
        return card;
    }

    static int Ability(int licence, int attackBonus) {
        return KZPGlobal::GetHighestAbility(*Card(0, licence, 0, attackBonus));
    }

    /// The first footballer of a position, or its weakest or strongest forward.
    static int Licence(eKZPPosition position) {
        // The result of the search is used unchecked, so the table must hold at least one
        // footballer of the position.
        const auto& table = KZPDataManager::inst().m_mapPlayer.Rows();
        return std::ranges::find(table, static_cast<int>(position), &sDataPlayer::iPosition)->iLicenseID;
    }
    static int Forward(bool strongest) {
        std::vector<std::pair<int, int>> forwards;
        for (const sDataPlayer& row : KZPDataManager::inst().m_mapPlayer) {
            if (row.iPosition == static_cast<int>(eKZPPosition::FW))
                forwards.emplace_back(Ability(row.iLicenseID, 0), row.iLicenseID);
        }
        // Pairs sort by ability first and by licence on a tie, so the choice is the same on each
        // run.
        std::ranges::sort(forwards);
        return strongest ? forwards.back().second : forwards.front().second;
    }
};

TEST_F(AutoSquadTest, BetterPlayersOfThePositionComeInOnceEachAndTakeTheRoles) {
    const int weak = Forward(false);
    const int strong = Forward(true);
    // The expected places rest on this order, so a table that breaks it stops the test here.
    ASSERT_GT(Ability(strong, 10), Ability(weak, 0));
    ASSERT_LT(Ability(weak, 0), Ability(weak, 20));
    ASSERT_LT(Ability(weak, 20), Ability(weak, 40));

    enum Id { A = 20, B, S, D = 30, E, T, G, X };
    ReceivePlayers([&](Players& rows) {
        // Goalkeepers 1 to 9 get slots 0 to 8 and 10 to 15 get 27 to 32, which leaves 9, 10 and 26
        // for A, B and S.
        rows.clear();
        // Fifteen goalkeepers alike, whom nobody can replace.
        for (int id = 1; id <= 15; ++id)
            rows.push_back(Card(id, Licence(eKZPPosition::GK), id <= 9 ? id - 1 : 26 + id - 9));
        rows.push_back(Card(A, weak, 9));
        rows.push_back(Card(B, strong, 10, 30));
        rows.push_back(Card(S, weak, 26, 40));
        rows.push_back(Card(D, strong, 1000, 10)); // better than A, but B has his footballer
        rows.push_back(Card(E, weak, 1000));       // only as good as A
        rows.push_back(Card(T, weak, 999, 60));    // at a camp
        rows.push_back(Card(G, weak, 1000, 20));   // replaces A, then goes to the bench for S
        rows.push_back(Card(X, Licence(eKZPPosition::DF), 1000, 80));
    });
    KZPSquadPresets& presets = KZPSquadPresets::inst();
    presets.SetSquadRolls(Index(eKZPRolePos::Captain), A);
    presets.SetSquadRolls(Index(eKZPRolePos::Striker), B);

    KZPCardManager& cards = KZPCardManager::inst();
    cards.StartRoutine(cards.AutoSquad(eFormation::fmt433));

    // S ends in A's slot 9 and G in the bench slot 26 that S left. X has the largest bonus but
    // stays out, as no defender is in the squad for him to replace.
    const std::pair<int, int> expected[] = {{A, 1000}, {B, 10},  {S, 9},  {D, 1000},
                                            {E, 1000}, {T, 999}, {G, 26}, {X, 1000}};
    const KZPClubManager& club = KZPClubManager::inst();
    for (const auto& [id, slot] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(presets.GetSquadFormation(id), slot);
        EXPECT_EQ(static_cast<int>(cards.m_listFMT.at(club.GetPlayerIndexbyPlayerID(id))), slot);
    }
    // The captaincy follows A's slot to its last holder, while B keeps both his slot and his role.
    EXPECT_EQ(presets.GetSquadRolls(Index(eKZPRolePos::Captain)), S);
    EXPECT_EQ(presets.GetSquadRolls(Index(eKZPRolePos::Striker)), B);
    EXPECT_TRUE(cards.m_bChangedLineup);
    EXPECT_EQ(presets.GetSquadFormation(1), 0) << "the goalkeepers stay";
}

} // namespace
} // namespace prxm2
