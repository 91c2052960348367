// The items that a club holds.

#include "standins/server/features/Inventory.h"

#include <vector>

#include "core/tables/ClubRows.h"
#include "core/tables/GlobalConstants.h"
#include "net/records/ClubRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Mail.h"

namespace prxm2::server {
namespace {

constexpr int kBuildingPermit = 201;

constexpr std::pair<int, int> kStartingItems[] = {{kBuildingPermit, 10},
                                                  {KZPGlobal::iAutoPlayTicket, 10},
                                                  {KZPGlobal::iTournamentTicket, 2},
                                                  {KZPGlobal::iNationalTicketPiece, 10}};

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS inventory (
        club INT REFERENCES club ON DELETE CASCADE, item INT, amount INT NOT NULL, PRIMARY KEY (club, item))
)";

// The client takes a list of one row for an update of a row that it has. So the whole inventory always
// names the two tickets that it later asks for singly, which also makes it two rows long at least.
Answer InventoryItemList(Call& call) {
    const int itemId = call.Int("InventoryItemID");
    Require(itemId == 0 || call.tables.m_mapItemDesc.contains(itemId), "no such item");
    return Answer().With(call.db.List<CInventoryList>(
        R"(
        SELECT item AS InventoryItemID, amount AS InventoryItemCount, ?1 AS InventoryItemCountLimit
        FROM inventory WHERE club = ?2 AND (item = ?3 OR (?3 = 0 AND (amount > 0 OR item IN (?4, ?5))))
        ORDER BY item)",
        {kItemCountLimit, call.clubId, itemId, KZPGlobal::iAutoPlayTicket, KZPGlobal::iNationalTicketPiece}));
}

constexpr int kPiecesPerItem = 10;
constexpr int kEngravingPiece = 131;
constexpr int kFirstPlusOneEngraving = 132; // the five groups' +1 engravings follow one another
constexpr int kEngravingGroups = 5;

/// The pieces of 131 make +1 engravings of any group, each drawn on its own.
void GiveEngravings(World& world, int clubId, int count) {
    for (int made = 0; made < count; ++made)
        AddItem(world, clubId, kFirstPlusOneEngraving + world.random.Range(0, kEngravingGroups), 1);
}

void RequireRoom(Call& call, int itemId, int count) {
    Require(CountItem(call, call.clubId, itemId) + count <= kItemCountLimit, "no room for the whole items");
}

// Ten pieces make the item of the next id. A card is no inventory item, so it comes as a card mail, which
// the mailbox turns into a card of the item's grades.
Answer InventoryPieceCombine(Call& call) {
    const int pieceId = call.Int("InventoryID");
    const int count = call.Int("Count", 1, kItemCountLimit / kPiecesPerItem);
    const int wholeId = pieceId + 1;
    if (!call.tables.GetItemDesc(pieceId).isSeperatly ||
        (pieceId != kEngravingPiece && !call.tables.m_mapItem.contains(wholeId)))
        return Refusal::InventoryPieceCombine_IsNotPiece;
    // A whole item beyond the limit would be lost with its pieces. Engravings may come of any group.
    if (pieceId == kEngravingPiece) {
        for (int group = 0; group < kEngravingGroups; ++group)
            RequireRoom(call, kFirstPlusOneEngraving + group, count);
    } else if (call.tables.GetItem(wholeId).iType != ItemType::Card) {
        RequireRoom(call, wholeId, count);
    }
    if (!TakeItem(call, call.clubId, pieceId, count * kPiecesPerItem))
        return Refusal::InventoryPieceCombine_IsNotEnoughPiece;
    if (pieceId == kEngravingPiece)
        GiveEngravings(call, call.clubId, count);
    else if (call.tables.GetItem(wholeId).iType == ItemType::Card)
        SendMail(call, call.clubId, MailTitle::None, wholeId, count);
    else
        AddItem(call, call.clubId, wholeId, count);
    return Answer().WithParam(pieceId);
}

void GiveStartingItems(World& world, int clubId) {
    for (const auto& [itemId, count] : kStartingItems)
        AddItem(world, clubId, itemId, count);
}

} // namespace

int CountItem(World& world, int clubId, int itemId) {
    return world.db.Int("SELECT amount FROM inventory WHERE club = ? AND item = ?", {clubId, itemId});
}

void AddItem(World& world, int clubId, int itemId, int count) {
    Require(count >= 0, "negative count");
    world.db.Run(R"(INSERT INTO inventory VALUES (?1, ?2, min(?3, ?4))
                    ON CONFLICT DO UPDATE SET amount = min(amount + ?3, ?4))",
                 {clubId, itemId, count, kItemCountLimit});
}

bool TakeItem(World& world, int clubId, int itemId, int count) {
    Require(count >= 0, "negative count");
    return count == 0 ||
           world.db.Run(
               "UPDATE inventory SET amount = amount - ?1 WHERE club = ?2 AND item = ?3 AND amount >= ?1",
               {count, clubId, itemId}) > 0;
}

void Grant(World& world, int clubId, int itemId, int count) {
    // The item types of money are 1 to 3, in the order of their fields in the club record.
    constexpr ClubField kMoney[] = {ClubField::GP, ClubField::SP, ClubField::TP};
    Require(world.tables.m_mapItem.contains(itemId), "no such item");
    const int type = world.tables.GetItem(itemId).iType;
    if (type >= 1 && type <= static_cast<int>(std::size(kMoney)))
        Earn(world, clubId, kMoney[type - 1], count);
    else
        AddItem(world, clubId, itemId, count);
}

std::map<int, int> DrawBox(World& world, const sDataItem& box, int times) {
    std::vector<int> contents;
    for (const int itemId : {box.G1, box.G2, box.G3, box.G4, box.G5}) {
        if (world.tables.m_mapItem.contains(itemId))
            contents.push_back(itemId);
    }
    Require(!contents.empty(), "a box without contents");
    std::map<int, int> drawn;
    for (int item = 0; item < box.P2 * times; ++item)
        ++drawn[contents[world.random.Range(0, static_cast<int>(contents.size()))]];
    return drawn;
}

Feature InventoryFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::InventoryItemList, InventoryItemList},
                      {eKZPMessage::InventoryPieceCombine, InventoryPieceCombine}},
            .onClubFounded = GiveStartingItems};
}

} // namespace prxm2::server
