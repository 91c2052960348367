/*
 * Checks the tables that ship with the game for what code takes for granted: unique squads,
 * matching references, rising difficulty and fixed row counts. The fixture inherits from
 * GameTables, so the tests reach its tables directly, and it reads them all anew for each test.
 * Strength turns a squad and a bonus into one number, which the tests of national and arcade teams
 * compare with fixed bounds.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "core/tables/GameTables.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Log.h"

// What the screens and the server assume of the tables, beyond the references that check_strings.py follows.

namespace prxm2 {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::Lt;
using testing::SizeIs;

class ShippedTables : public testing::Test, protected GameTables {
protected:
    ShippedTables() {
        // While the sink is in place, any line logged during reading fails the test, whatever its
        // level.
        ScopedLogSink sink([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
        ReadAllTables();
        ReadManual();
    }

    /// The strength of a squad whose cards all have that bonus, checking on the way that it can take the
    /// field.
    int Strength(std::span<const int> squad, int bonus) const {
        // Duplicates collapse in the set, so a squad that names a player twice comes out too
        // small, just like one that is short.
        EXPECT_THAT(std::set(squad.begin(), squad.end()), SizeIs(KZPGlobal::iSquadPlayer));
        int strength = 0;
        for (int i = 0; i < KZPGlobal::iFieldPlayer && i < std::ssize(squad); ++i) {
            const sDataPlayer& player = GetPlayer(squad[i]);
            // Position 0 must stand in the first place and nowhere else among the field players.
            EXPECT_EQ(player.iPosition == 0, i == 0) << squad[i];
            // The sum starts at 24 * bonus, so a bonus of 10 adds 240 for each field player.
            // Reserves do not count.
            strength += std::accumulate(player.iStat.begin(), player.iStat.end(), 24 * bonus);
        }
        return strength;
    }
};

TEST_F(ShippedTables, EveryFootballerHasANationAndALookOfHisOwn) {
    EXPECT_EQ(GetPlayer(12002).iLicenseID, 12002) << "the kit preview falls back on him";
    for (const sDataPlayer& player : m_mapPlayer) {
        // Licences are grouped in hundreds by nation: 12002 / 100 is 120, so the nation's first
        // player must lie between 12000 and 12099.
        EXPECT_EQ(GetAMatch(player.iNation).iPlayer[0] / 100, player.iLicenseID / 100);
        const sDataPlayerCustomize& look = GetPlayerCustomize(player.iLicenseID);
        // Compares the ID because a lookup may give another row when the player has none of his
        // own.
        EXPECT_EQ(look.iID, player.iLicenseID);
        for (int morph = 0; morph < std::ssize(look.afMorphData); ++morph)
            ASSERT_TRUE(look.afMorphData[morph] == 0 || GetMorphInfo(morph).bUse) << look.szName;
    }
}

TEST_F(ShippedTables, NationalTeamsSpanTheStrengthThresholds) {
    std::vector<int> strengths;
    for (const sDataAMatch& team : m_mapAMatch) {
        strengths.push_back(Strength(team.iPlayer, team.iLevel));
        // Index 0 is excluded because the goalkeeper stands there, so each role must go to another
        // field player.
        EXPECT_THAT(team.iRole, Each(AllOf(Gt(0), Lt(KZPGlobal::iFieldPlayer))));
        // The reward is keyed by nation times 10000, so nation 47 looks up 470000.
        EXPECT_GT(GetMatchReward(team.iNation * 10000).iSPMin, 0);
    }
    // Must stop the test on failure, as the minimum of an empty list is undefined.
    ASSERT_THAT(strengths, SizeIs(testing::Ge(32u)));
    EXPECT_LT(std::ranges::min(strengths), 4300);
    EXPECT_GT(std::ranges::max(strengths), 7000);
}

TEST_F(ShippedTables, ArcadeStartsEasyAndGrowsSteadilyHarder) {
    std::map<int, std::vector<int>> teams;
    for (const sDataArcadePlayer& row : m_listArcadePlayer)
        teams[row.iTeamID].push_back(row.iLicense);

    ASSERT_THAT(m_mapArcade, SizeIs(150));
    std::vector<int> strengths;
    for (const sDataArcade& stage : m_mapArcade) {
        // Uses the middle of the seed range, rounded down: a base of 5 with seeds from 2 to 5
        // gives 5 + 3 = 8.
        const int bonus = stage.iBaseStat + (stage.iSeedStatMin + stage.iSeedStatMax) / 2;
        // The last digit of the stage's ID picks the team, so stages 1, 11 and 21 share one. A
        // team without rows gives an empty squad, which Strength reports.
        strengths.push_back(Strength(teams[stage.iID % 10], bonus));
    }
    // The first stage is an easy opener, the match that the tutorial leads a new club to win.
    EXPECT_EQ(std::ranges::min(strengths), strengths.front());
    EXPECT_LT(strengths.front(), 2000);
    // Starts at 2 because the jump from the opener to the second stage is larger and is bounded by
    // its own check below. A stage may be slightly weaker than the one before, by less than 150.
    for (size_t index = 2; index < strengths.size(); ++index)
        EXPECT_THAT(strengths[index] - strengths[index - 1], AllOf(Gt(-150), Lt(420))) << index;
    EXPECT_THAT(strengths[1], AllOf(Gt(2350), Lt(2920)));
    EXPECT_GT(strengths.back(), 7000);
}

TEST_F(ShippedTables, ItemsCanBeBoughtOpenedAndCombined) {
    std::set<int> tabs;
    for (const sDataItem& item : m_mapItem) {
        SCOPED_TRACE(item.iID);
        if (item.iShopCategory != 0) {
            tabs.insert(item.iShopCategory);
            // Holds in both directions: a free item costs nothing, and an item that costs nothing
            // is marked as free.
            EXPECT_EQ(item.iPrice == 0, item.szKeyPay == "FREE");
        }
        const bool holdsCards = item.iType == 11;
        EXPECT_TRUE(!holdsCards || item.G1 + item.G2 + item.G3 + item.G4 + item.G5 == 100);
        // An item with this flag needs a partner under the next ID.
        EXPECT_TRUE(!GetItemDesc(item.iID).isSeperatly || m_mapItem.contains(item.iID + 1));
    }
    // The set is sorted, so this demands at least one item in each of the seven tabs and none in
    // another.
    EXPECT_THAT(tabs, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    for (int slot = 0; slot < m_matchRewardItems; ++slot)
        EXPECT_EQ(GetMatchRewardItemDesc(slot).iID, m_matchRewardItemIDs[slot]);
}

TEST_F(ShippedTables, NoLicenceIsInTwoCollections) {
    std::set<int> seen;
    for (const sDataCollection& collection : m_mapCollection)
        for (int licence : collection.iPlayerLicense)
            EXPECT_TRUE(licence == 0 || seen.insert(licence).second) << licence;
}

TEST_F(ShippedTables, TablesThatAreReadByPositionAreComplete) {
    EXPECT_THAT(m_listWorldRanking, SizeIs(KZPGlobal::m_worldrankingReward.size()));
    EXPECT_THAT(m_mapEventBingo, SizeIs(KZPGlobal::m_bingoLineComplete.size()));
    EXPECT_THAT(m_mapPotential, SizeIs(KZPGlobal::iMaxPlayerPoten));
    EXPECT_THAT(m_mapAssociationBuildingLevel, SizeIs(KZPGlobal::associationBuffUpgradeMaxLevel));
    EXPECT_THAT(m_mapArcadeMission, SizeIs(6));
    // Asserted, since the next line takes the last row.
    ASSERT_THAT(m_listNimbraLeague, SizeIs(7));
    EXPECT_EQ(m_listNimbraLeague.back().szRankName.back(), "1");
    EXPECT_GT(GetBuilding(50).iParam2.back(), 0);
}

} // namespace
} // namespace prxm2
