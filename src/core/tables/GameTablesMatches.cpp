/*
 * Reads the tables of the match modes and their rewards, and answers two lookups that a plain key
 * cannot. Tables with one row for a key go into a KeyedTable, while rankings, rewards by group and
 * arcade players stay vectors in file order. Fields are filled by column position, so a reader and
 * its file have to change together. The two getters at the end return references into these
 * tables, or a shared empty row when nothing matches.
 */
#include "core/tables/GameTables.h"

#include <algorithm>

#include "core/tables/TableReading.h"

namespace prxm2 {

void GameTables::ReadMatchArcade() {
    m_mapArcade = ReadKeyed(TablePath("Arcade"), &sDataArcade::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szFormation, row.iBaseStat, row.iSeedStatMin, row.iSeedStatMax);
    });
}

void GameTables::ReadMatchArcadeMission() {
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.iID, row.iWin, row.iScore, row.iPossetion, row.iShooting, row.iPassSuccessRate,
                  row.iReward, row.iRewardCount);
    };
    m_mapArcadeMission = ReadKeyed(TablePath("ArcadeMission"), &sDataArcadeMission::iID, fill);
}

// A list keeps all the rows of a team, where a table keyed by iTeamID would hold a single one.
void GameTables::ReadMatchArcadePlayer() {
    m_listArcadePlayer =
        ReadRows<sDataArcadePlayer>(TablePath("Arcade_Player"), [](Columns& line, auto& row) {
            line.Read(row.iTeamID, row.iIndex, row.iFormation, row.iPosition, row.iLicense, row.szPlayerName);
        });
}

// The nation is written as text in the second column, but the table is keyed by its number. The
// lambda captures this object for GetNationID, which needs the string table to be loaded.
void GameTables::ReadAMatch() {
    m_mapAMatch = ReadKeyed(TablePath("AMatch"), &sDataAMatch::iNation, [&](Columns& line, auto& row) {
        std::string nation;
        line.Read(row.szDesc, nation, row.szNationCode, row.iLevel, row.iFMT, row.iTacticsAtt,
                  row.iTacticsDef, row.iUniformSet, row.iPlayer, row.iRole, row.iGainedStat);
        // The key of the row, which no column gives directly. Without this line the rows would all
        // share the default key.
        row.iNation = GetNationID(nation);
    });
}

void GameTables::ReadMatchInfinity() {
    m_mapInfinity = ReadKeyed(TablePath("Infinity"), &sDataInfinity::iID,
                              [](Columns& line, auto& row) { line.Read(row.iID, row.iNation, row.iLevel); });
}

// The second and the fifth column are passed over.
void GameTables::ReadMatchReward() {
    m_mapMatchReward =
        ReadKeyed(TablePath("MatchReward"), &sDataMatchReward::iID, [](Columns& line, auto& row) {
            line.Read(row.iID, kSkip, row.iSPMin, row.iSPMax, kSkip, row.itemList, row.itemFunc);
        });
}

// After the league's name the columns run rank by rank: a rank's name, then its two rewards, each
// followed by its count.
void GameTables::ReadNimbraLeagueReward() {
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.szKeyLeagueName);
        line.ReadInterleaved(row.szRankName, row.szKeyReward1, row.szKeyReward1Count, row.szKeyReward2,
                             row.szKeyReward2Count);
    };
    m_listNimbraLeague = ReadRows<sDataNimbraLeague>(TablePath("Reward_NimbraLeague"), fill);
}

void GameTables::ReadWorldRankingReward() {
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.iRank, row.szTitle, row.szKeyReward1, row.szKeyReward1Count, row.szKeyReward2,
                  row.szKeyReward2Count);
    };
    m_listWorldRanking = ReadRows<sDataWorldRanking>(TablePath("Reward_WorldRanking"), fill);
}

void GameTables::ReadTournamentReward() {
    m_listTour = ReadRows<sDataTournament>(TablePath("Reward_Tournament"), [](Columns& line, auto& row) {
        line.Read(row.iType, row.iRank, row.iRewardSP, row.iRewardCoin);
    });
}

void GameTables::ReadInfinityReward() {
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.iGroup, row.szKeyGroupName);
        line.ReadInterleaved(row.szRankName, row.szKeyReward1, row.szKeyReward2);
    };
    m_listInfinityReward = ReadRows<sDataInfinityReward>(TablePath("Reward_Infinity"), fill);
}

// The index is a slot in m_matchRewardItemIDs, not an item id: slot 3 leads to item 104. The range
// is tested first because the array's operator[] does not check it, so -1 gives the empty row.
const sDataItemDesc& GameTables::GetMatchRewardItemDesc(int index) const {
    const bool known = index >= 0 && index < m_matchRewardItems;
    return known ? GetItemDesc(m_matchRewardItemIDs[index]) : m_mapItemDesc.EmptyRow();
}

// Searches from the front, so the first row of a group wins. The reference points into
// m_listInfinityReward and ends when that list is read again; the empty row is static and lasts.
const sDataInfinityReward& GameTables::GetInfinityGroupReward(int iGroup) const {
    const auto row = std::ranges::find(m_listInfinityReward, iGroup, &sDataInfinityReward::iGroup);
    return row != m_listInfinityReward.end() ? *row : KeyedTable<sDataInfinityReward>::EmptyRow();
}

} // namespace prxm2
