// The mailbox, which carries the rewards that the server grants on request, and the money of the market.

#include "standins/server/features/Mail.h"

#include "net/records/PlayerRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr Timestamp kKeptFor = 30 * kDay;

// The column ClubID is the addressee's. The client reads the record's ClubID as the sender's.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS mail (
        ID INTEGER PRIMARY KEY, ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        SendUserName TEXT NOT NULL, Title TEXT NOT NULL, ItemID INT NOT NULL, ItemCount INT NOT NULL,
        Param INT DEFAULT 0, expires_at INT NOT NULL);
    CREATE INDEX IF NOT EXISTS mail_by_club ON mail (ClubID)
)";

constexpr std::string_view kSender = "PRXM2";

// The limits that the mail screen checks before it receives a refill.
constexpr int kMaxMP = 9999;
constexpr int kMaxCP = 100;

constexpr int kGrades = 5;

/// What receiving one mail gave, for the reply.
struct Receipt {
    CReceiveItemList items;
    bool gaveCard = false;
};

void AddItemRow(Receipt& receipt, int itemId, int count) {
    auto row = std::make_shared<CReceiveItem>();
    row->Set(eKZPMSGReceiveItem::ItemID, itemId);
    row->Set(eKZPMSGReceiveItem::Count, count);
    receipt.items.rows.push_back(std::move(row));
}

/// A grade from 1 (D) to 5 (S), by the percentages of an item's G1 to G5.
int DrawGrade(World& world, const sDataItem& item) {
    const int shares[kGrades] = {item.G1, item.G2, item.G3, item.G4, item.G5};
    int roll = world.random.Range(0, 100);
    for (int grade = 1; grade <= kGrades; ++grade) {
        roll -= shares[grade - 1];
        if (roll < 0)
            return grade;
    }
    return 1;
}

int DrawLicense(World& world) {
    std::vector<int> licenses;
    for (const sDataPlayer& player : world.tables.m_mapPlayer) {
        if (player.iLicenseID > 0)
            licenses.push_back(player.iLicenseID);
    }
    if (licenses.empty())
        throw DataError("the player table is empty");
    return licenses[world.random.Range(0, static_cast<int>(licenses.size()))];
}

int PlayerRoom(World& world, int clubId) {
    return world.db.Int("SELECT PlayerMaxCount - (SELECT count(*) FROM player WHERE ClubID = ?1) FROM club "
                        "WHERE ID = ?1",
                        {clubId});
}

/// A player-card item: P1 cards for each one counted, of the mail's licence or of any.
std::optional<Refusal> GiveCards(World& world, int clubId, const sDataItem& item, int count, int license,
                                 Receipt& receipt) {
    const int cards = std::max(1, item.P1) * count;
    if (PlayerRoom(world, clubId) < cards)
        return Refusal::ReceiveMail_PlayerFull;
    using enum eKZPMSGReceiveItem;
    for (int card = 0; card < cards; ++card) {
        const int drawn =
            license > 0 && world.tables.m_mapPlayer.contains(license) ? license : DrawLicense(world);
        const CPlayer player =
            *FindPlayer(world, clubId, AddPlayer(world, clubId, drawn, DrawGrade(world, item)));
        auto row = std::make_shared<CReceiveItem>();
        row->Set(LicenseID, drawn);
        row->Set(Grade, player.Int(PlayerField::Grade));
        for (int stat = 0; stat < 4; ++stat)
            row->Set(Attack + stat, player.Int(PlayerField::BaseAttack + stat));
        row->Set(Count, 1);
        receipt.items.rows.push_back(std::move(row));
    }
    receipt.gaveCard = true;
    return std::nullopt;
}

std::optional<Refusal> GiveRefill(World& world, int clubId, ClubField field, int limit, int amount,
                                  Refusal whenFull, Receipt& receipt, int itemId) {
    const int points = LoadClub(world, clubId).Int(field);
    if (points >= limit)
        return whenFull;
    SetClubField(world, clubId, field, std::min(limit, points + amount));
    AddItemRow(receipt, itemId, amount);
    return std::nullopt;
}

std::optional<Refusal> GiveToInventory(World& world, int clubId, int itemId, int count, Receipt& receipt) {
    if (CountItem(world, clubId, itemId) + count > kItemCountLimit)
        return Refusal::ReceiveMail_InventoryFull;
    AddItem(world, clubId, itemId, count);
    AddItemRow(receipt, itemId, count);
    return std::nullopt;
}

/// A box from the mail: P2 items for each one counted, each drawn from G1 to G5 alike.
std::optional<Refusal> OpenBox(World& world, int clubId, const sDataItem& box, int count, Receipt& receipt) {
    std::vector<int> contents;
    for (const int itemId : {box.G1, box.G2, box.G3, box.G4, box.G5}) {
        if (world.tables.m_mapItem.contains(itemId))
            contents.push_back(itemId);
    }
    Require(!contents.empty(), "a box without contents");
    std::map<int, int> drawn;
    for (int item = 0; item < box.P2 * count; ++item)
        ++drawn[contents[world.random.Range(0, static_cast<int>(contents.size()))]];
    for (const auto& [itemId, number] : drawn) {
        if (const auto refusal = GiveToInventory(world, clubId, itemId, number, receipt))
            return refusal;
    }
    return std::nullopt;
}

/// Gives the club what the mail carries, by the kind of its item.
std::optional<Refusal> Give(World& world, int clubId, const Row& mail, Receipt& receipt) {
    const int itemId = mail.Int("ItemID");
    const int count = mail.Int("ItemCount");
    Require(world.tables.m_mapItem.contains(itemId), "a mail of an unknown item");
    const sDataItem& item = world.tables.GetItem(itemId);
    switch (item.iType) {
    case 1:
    case 2:
    case 3:
        Grant(world, clubId, itemId, count);
        AddItemRow(receipt, itemId, count);
        return std::nullopt;
    case 11: return GiveCards(world, clubId, item, count, mail.Int("Param"), receipt);
    case 21: return GiveToInventory(world, clubId, itemId, count, receipt);
    case 24:
        return GiveRefill(world, clubId, ClubField::MP, kMaxMP, item.P2 * count,
                          Refusal::ReceiveMail_AlreadyMPMax, receipt, itemId);
    case 25:
        return GiveRefill(world, clubId, ClubField::CP, kMaxCP, item.P2 * count,
                          Refusal::ReceiveMail_AlreadyCPMax, receipt, itemId);
    case 28: return OpenBox(world, clubId, item, count, receipt);
    default:
        // Notices are deleted, not received; the shop's goods come with the shop.
        throw BadRequest("no mail of this kind is received");
    }
}

Answer MailList(Call& call) {
    const bool isOldestFirst = call.Int("Reverse", 0, 1) == 1;
    return Answer().With(call.db.List<CMailList>(std::string(R"(
        SELECT ID, 0 AS ClubID, SendUserName, Title, ItemID, ItemCount, Param, cool(expires_at) AS RemainTime
        FROM mail WHERE ClubID = ? AND expires_at > now() ORDER BY ID )") +
                                                     (isOldestFirst ? "ASC" : "DESC"),
                                                 {call.clubId}));
}

Answer ReceiveMail(Call& call) {
    const auto mail =
        call.db.FirstRow("SELECT * FROM mail WHERE ID = ? AND ClubID = ? AND expires_at > now()",
                         {call.Int("MailID"), call.clubId});
    if (!mail)
        return Refusal::ReceiveMail_ExpiryTimeOver;
    Receipt receipt;
    if (const auto refusal = Give(call, call.clubId, *mail, receipt))
        return *refusal;
    call.db.Run("DELETE FROM mail WHERE ID = ?", {mail->Int("ID")});
    Answer answer = Answer().With(receipt.items).With(LoadClub(call, call.clubId));
    if (receipt.gaveCard)
        answer.WithParam(1).With(LoadPlayers(call, call.clubId));
    return answer;
}

// Deleting a mail that is gone already changes nothing, so a repeat is no error.
Answer DeleteMail(Call& call) {
    call.db.Run("DELETE FROM mail WHERE ID = ? AND ClubID = ?", {call.Int("MailID"), call.clubId});
    return {};
}

void DropExpired(World& world, int clubId) {
    world.db.Run("DELETE FROM mail WHERE ClubID = ? AND expires_at <= now()", {clubId});
}

} // namespace

void SendMail(World& world, int clubId, std::string_view title, int itemId, int count) {
    Require(world.tables.m_mapItem.contains(itemId) && count > 0, "no such gift");
    world.db.Run(
        "INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, expires_at) VALUES (?, ?, ?, ?, ?, ?)",
        {clubId, kSender, title, itemId, count, world.now + kKeptFor});
    RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Mail);
}

Feature MailFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MailList, MailList},
                      {eKZPMessage::ReceiveMail, ReceiveMail},
                      {eKZPMessage::DeleteMail, DeleteMail}},
            .onCatchUp = DropExpired};
}

} // namespace prxm2::server
