/*
 * Reads the tables of what a club owns and earns, and picks the shop's items out of the item
 * table. Each reader hands ReadKeyed or ReadRows a function that fills one row from a line's
 * columns, then assigns the result to its member. Columns are matched by position alone, so the
 * order of the arguments to Read is the file's layout. Bingo and charge rewards need more than one
 * assignment: the first is keyed by row number, the second is split into two lists.
 */
#include "core/tables/GameTables.h"

#include "core/tables/TableReading.h"

namespace prxm2 {
namespace {

// The lowest item id that GetShopList lets through.
constexpr int kFirstShopItem = 10000;
constexpr int kDailyCharge = 1;

} // namespace

void GameTables::ReadFilter() {
    m_listFilter =
        ReadRows<std::string>(TablePath(filename_Filter), [](Columns& line, auto& word) { line.Read(word); });
}

void GameTables::ReadItem() {
    // Each kSkip stands for a column that the row does not keep. Leaving one out would shift every
    // field after it by a column.
    m_mapItem = ReadKeyed(TablePath("Item"), &sDataItem::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, kSkip, row.iType, row.iShopCategory, row.iShopIndex, row.szKeyPay, row.iPrice,
                  kSkip, kSkip, row.P1, row.P2, row.G1, row.G2, row.G3, row.G4, row.G5);
    });
}

void GameTables::ReadItemDesc() {
    m_mapItemDesc = ReadKeyed(TablePath("ItemDesc"), &sDataItemDesc::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szName, row.isAutoReceive, row.isHotTab, row.isSeperatly, row.iLimitType,
                  row.iEngraveType, row.iEngraveGrade, row.szPrefabName, row.szIconName, row.keyName,
                  row.keyDesc1, row.keyDesc2);
    });
}

void GameTables::ReadMission() {
    m_mapMission = ReadKeyed(TablePath("Mission"), &sDataMission::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szIconName, row.iNameKey, row.szDesc, row.iCount, row.iItemID, row.iItemCount);
    });
}

void GameTables::ReadEvent() {
    m_mapEvent =
        ReadKeyed(TablePath("Reward_Event"), &sDataEvent_Reward::iIndex, [](Columns& line, auto& row) {
            line.Read(row.iIndex, row.szRank, row.iRewardItem1, row.iRewardItemCount1, row.iRewardItem2,
                      row.iRewardItemCount2);
        });
}

void GameTables::ReadEventBingo() {
    // The rows come as a plain list first, because their key is their place in the file and not
    // iIndex. Keyed by iIndex, rows that share one would be lost, as Add keeps the first.
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.iIndex, row.szDesc, row.szItemKey, row.iCount);
    };
    m_mapEventBingo = {};
    // The size before each Add is the next free key, so the rows get 0, 1, 2 and so on.
    for (const auto& row : ReadRows<sDataEventBingo_Reward>(TablePath("Reward_Event_Bingo"), fill))
        m_mapEventBingo.Add(static_cast<int>(m_mapEventBingo.size()), row);
}

void GameTables::ReadEventCharge() {
    const auto fill = [](Columns& line, auto& row) {
        line.Read(row.iType, row.iLine);
        line.ReadInterleaved(row.iRewardID, row.iRewardCount);
    };
    // The rows below are appended, so without clearing both lists a second read would double them.
    m_listEventChargeDaily.clear();
    m_listEventChargeAccum.clear();
    // One file feeds both lists: a row of type 1 goes to the daily one, and a row of type 0 or 2
    // to the accumulated one. Each list keeps the file's order.
    for (const auto& row : ReadRows<sDataEventCharge_Reward>(TablePath("Reward_Event_Charge"), fill))
        (row.iType == kDailyCharge ? m_listEventChargeDaily : m_listEventChargeAccum).push_back(row);
}

void GameTables::ReadUniform() {
    m_mapUniform = ReadKeyed(TablePath("Uniform"), &sDataUniform::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szItemKey, row.szDesc, row.bReleased, row.iMatIndex);
    });
}

void GameTables::ReadBuilding() {
    // The row is a level, and after its four single values come the tick and the two parameters of
    // the buildings in turn. Entry 0 of each array belongs to building 1.
    m_mapBuilding = ReadKeyed(TablePath("Building"), &sDataBuilding::iLevel, [](Columns& line, auto& row) {
        line.Read(row.iLevel, row.iDuration, row.iSP, row.iExpantion);
        line.ReadInterleaved(row.iTick, row.iParam1, row.iParam2);
    });
}

void GameTables::ReadAssociationLevel() {
    m_mapAssociationLevel = ReadKeyed(
        TablePath("AssociationLevel"), &sDataAssociationLevel::iLevel,
        [](Columns& line, auto& row) { line.Read(row.iLevel, row.iLevelUpContribution, row.iLimitMember); });
}

void GameTables::ReadAssociationBuildingLevel() {
    m_mapAssociationBuildingLevel =
        ReadKeyed(TablePath("AssociationBuildingLevel"), &sDataAssociationBuildingLevel::iLevel,
                  [](Columns& line, auto& row) { line.Read(row.iLevel, row.iParam); });
}

// The key is the exact club count. A count that falls between two rows finds neither, and its
// getter gives the empty row.
void GameTables::ReadAssociationBuildingBuffFund() {
    m_mapAssociationBuildingBuffFund =
        ReadKeyed(TablePath("AssociationBuildingBuffFund"), &sDataAssociationBuildingBuffFund::iClubCount,
                  [](Columns& line, auto& row) { line.Read(row.iClubCount, row.iParam); });
}

// Returns copies, so the list outlives a new read of the table. Item 9999 is left out and item
// 10000 is in.
std::vector<sDataItem> GameTables::GetShopList() const {
    std::vector<sDataItem> items;
    for (const sDataItem& item : m_mapItem)
        if (item.iID >= kFirstShopItem)
            items.push_back(item);
    return items;
}

} // namespace prxm2
