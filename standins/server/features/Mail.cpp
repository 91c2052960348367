// The mailbox, which carries the rewards that the server grants on request, and the money of the market.

#include "standins/server/features/Mail.h"

#include <fmt/core.h>

#include "core/tables/GlobalConstants.h"
#include "engine/base/Log.h"
#include "net/records/PlayerRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Market.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr Timestamp kKeptFor = 30 * kDay;

// The column ClubID is the addressee's. The client reads the record's ClubID as the sender's. `card` is the
// market card that a player-card mail hands over, if it carries a particular one.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS mail (
        ID INTEGER PRIMARY KEY, ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        SendUserName TEXT NOT NULL, Title INT NOT NULL, ItemID INT NOT NULL, ItemCount INT NOT NULL,
        Param INT DEFAULT 0, card INT, expires_at INT NOT NULL);
    CREATE INDEX IF NOT EXISTS mail_by_club ON mail (ClubID)
)";

// The titles that a mailbox kept as text before they became numbers; any other text is no title.
constexpr std::pair<MailTitle, std::string_view> kTextTitles[] = {
    {MailTitle::ClubOfficeExpansion, "Club Office expansion"},
    {MailTitle::StadiumGateMoney, "Stadium gate money"},
    {MailTitle::SponsorsLounge, "Sponsors' Lounge"},
    {MailTitle::TrainingGround, "Training Ground"},
    {MailTitle::ScoutingCentreFind, "Scouting Centre find"},
    {MailTitle::AcademyExpCards, "Academy EXP cards"},
    {MailTitle::FanShopSales, "Fan Shop sales"},
    {MailTitle::ReturnedBid, "Returned bid"},
    {MailTitle::TransferMarketSale, "Transfer market sale"},
    {MailTitle::CollectionComplete, "Collection complete"},
    {MailTitle::NationalTeamBonus, "National team bonus"},
};

constexpr std::string_view kSender = "PRXM2";

// The limits that the mail screen checks before it receives a refill.
constexpr int kMaxMP = 9999;
constexpr int kMaxCP = 100;

constexpr int kGrades = 5;

/// The player-card item of each grade, D to S, which draws a card of that grade alone.
int CardItem(int grade) {
    return std::clamp(grade, 1, kGrades) * 1000 + 2;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string("''") : std::string(1, letter);
    return quoted + "'";
}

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

/// The card that the club has just been given.
void AddCardRow(World& world, int clubId, int playerId, Receipt& receipt) {
    const std::optional<CPlayer> given = FindPlayer(world, clubId, playerId);
    if (!given)
        throw DataError("a card given by a mail is not the club's");
    const CPlayer& player = *given;
    using enum eKZPMSGReceiveItem;
    auto row = std::make_shared<CReceiveItem>();
    row->Set(LicenseID, player.Int(PlayerField::License));
    row->Set(Grade, player.Int(PlayerField::Grade));
    for (int stat = 0; stat < 4; ++stat)
        row->Set(Attack + stat, player.Int(PlayerField::BaseAttack + stat));
    row->Set(Count, 1);
    receipt.items.rows.push_back(std::move(row));
    receipt.gaveCard = true;
}

/// A player-card item: P1 cards for each one counted, of the mail's licence or of any; or the one card that
/// the mail holds.
std::optional<Refusal> GiveCards(World& world, int clubId, const sDataItem& item, const Row& mail,
                                 Receipt& receipt) {
    const int cards = mail.Text("card").empty() ? std::max(1, item.P1) * mail.Int("ItemCount") : 1;
    if (PlayerRoom(world, clubId) < cards)
        return Refusal::ReceiveMail_PlayerFull;
    if (!mail.Text("card").empty()) {
        // A card that has left the market meanwhile is gone, like the mail that held it.
        if (world.db.Int("SELECT count(*) FROM market_card WHERE ID = ?", {mail.Int("card")}) == 0)
            return Refusal::ReceiveMail_ExpiryTimeOver;
        HandOverCard(world, clubId, mail.Int("card"));
        AddCardRow(world, clubId, mail.Int("card"), receipt);
        return std::nullopt;
    }
    const int license = mail.Int("Param");
    for (int card = 0; card < cards; ++card) {
        const int drawn =
            license > 0 && world.tables.m_mapPlayer.contains(license) ? license : DrawLicense(world);
        AddCardRow(world, clubId, AddPlayer(world, clubId, drawn, DrawGrade(world, item)), receipt);
    }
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

/// A box from the mail opens once for each one counted.
std::optional<Refusal> OpenBox(World& world, int clubId, const sDataItem& box, int count, Receipt& receipt) {
    for (const auto& [itemId, number] : DrawBox(world, box, count)) {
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
    case 11:
    case 902: return GiveCards(world, clubId, item, mail, receipt);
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

Answer Receive(Call& call) {
    const auto mail =
        call.db.FirstRow("SELECT * FROM mail WHERE ID = ? AND ClubID = ? AND expires_at > now()",
                         {call.Int("MailID"), call.clubId});
    if (!mail)
        return Answer(Refusal::ReceiveMail_ExpiryTimeOver).With(CReceiveItemList());
    Receipt receipt;
    if (const auto refusal = Give(call, call.clubId, *mail, receipt))
        return Answer(*refusal).With(CReceiveItemList());
    call.db.Run("DELETE FROM mail WHERE ID = ?", {mail->Int("ID")});
    Answer answer = Answer().With(receipt.items).With(LoadClub(call, call.clubId));
    if (receipt.gaveCard)
        answer.WithParam(1).With(LoadPlayers(call, call.clubId));
    return answer;
}

// The mail screen reads the received list of every answer, refusals too: one that the mailbox cannot
// receive (a notice, an unknown item, goods of another shop) says so with an empty list.
Answer ReceiveMail(Call& call) {
    try {
        return Receive(call);
    } catch (const BadRequest& error) {
        WriteLog(LogLevel::Debug, fmt::format("Refused ReceiveMail: {}", error.what()));
        return Answer::OfResult(Answer::kBadRequest).With(CReceiveItemList());
    } catch (const DataError& error) {
        WriteLog(LogLevel::Error, fmt::format("ReceiveMail failed: {}", error.what()));
        return Answer::OfResult(KZPGlobal::iDBErrorMessage).With(CReceiveItemList());
    }
}

/// Deletes the mails that the condition, over `mail` and with the values, picks, and the cards they hold.
void Delete(World& world, std::string_view condition, const SqlValues& values) {
    for (const Row& held :
         world.db.Rows(fmt::format("SELECT card FROM mail WHERE card IS NOT NULL AND {}", condition), values))
        DropCard(world, held.Int("card"));
    world.db.Run(fmt::format("DELETE FROM mail WHERE {}", condition), values);
}

// Deleting a mail that is gone already changes nothing, so a repeat is no error.
Answer DeleteMail(Call& call) {
    Delete(call, "ID = ? AND ClubID = ?", {call.Int("MailID"), call.clubId});
    return {};
}

void DropExpired(World& world, int clubId) {
    Delete(world, "ClubID = ? AND expires_at <= now()", {clubId});
}

void Insert(World& world, int clubId, std::string_view sender, MailTitle title, int itemId, int count,
            int param, SqlValue card) {
    Require(world.tables.m_mapItem.contains(itemId) && count > 0, "no such gift");
    world.db.Run(
        R"(
        INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, Param, card, expires_at)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
        {clubId, sender, static_cast<int>(title), itemId, count, param, card, world.now + kKeptFor});
    RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Mail);
}

/// A mailbox from before titles were numbers, or before mails held cards, is brought up to date.
void Migrate(World& world) {
    if (world.db.Int(
            "SELECT count(*) FROM pragma_table_info('mail') WHERE name = 'Title' AND type = 'TEXT'") > 0) {
        std::string cases;
        for (const auto& [title, text] : kTextTitles)
            cases += fmt::format(" WHEN {} THEN {}", Quoted(text), static_cast<int>(title));
        world.db.RunScript(fmt::format(R"(
            ALTER TABLE mail RENAME COLUMN Title TO title_text;
            ALTER TABLE mail ADD COLUMN Title INT NOT NULL DEFAULT 0;
            UPDATE mail SET Title = CASE title_text{} ELSE 0 END;
            ALTER TABLE mail DROP COLUMN title_text)",
                                       cases));
    }
    if (world.db.Int("SELECT count(*) FROM pragma_table_info('mail') WHERE name = 'card'") == 0)
        world.db.Run("ALTER TABLE mail ADD COLUMN card INT");
}

} // namespace

void SendMail(World& world, int clubId, MailTitle title, int itemId, int count) {
    Insert(world, clubId, kSender, title, itemId, count, 0, nullptr);
}

void SendMailFrom(World& world, int clubId, std::string_view senderName, MailTitle title, int itemId,
                  int count) {
    Insert(world, clubId, senderName, title, itemId, count, 0, nullptr);
}

void SendCardMail(World& world, int clubId, MailTitle title, int cardId) {
    const auto card = world.db.FirstRow("SELECT License, Grade FROM market_card WHERE ID = ?", {cardId});
    Require(card.has_value(), "no such card on the market");
    Insert(world, clubId, kSender, title, CardItem(card->Int("Grade")), 1, card->Int("License"), cardId);
}

Feature MailFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MailList, MailList},
                      {eKZPMessage::ReceiveMail, ReceiveMail},
                      {eKZPMessage::DeleteMail, DeleteMail}},
            .onStart = Migrate,
            .onCatchUp = DropExpired};
}

} // namespace prxm2::server
