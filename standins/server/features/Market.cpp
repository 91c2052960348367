// The transfer market: clubs list spare cards, and bid for the others' in trading periods.
//
// A listed card leaves its club for `market_card`, which has the columns of `player`, so that it carries its
// bonuses, camps and engravings to the club that wins it. Its seller is paid at once, by mail, so the
// winner's bid goes to nobody. A bid holds its GP until the bid is cancelled or the period ends.

#include "standins/server/features/Market.h"

#include <fmt/core.h>

#include "net/records/MarketRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kGP = 1;
constexpr int kPageSize = 12;
constexpr int kMostOwnListings = 5;
constexpr int kMarketCapacity = 1000;

// A listing's id is never used again, since a screen may still show a listing that has been settled.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS market_card (ID INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS market_listing (
        ExchangeID INTEGER PRIMARY KEY AUTOINCREMENT, seller INT REFERENCES club ON DELETE SET NULL,
        card INT NOT NULL, License INT NOT NULL, Stats INT NOT NULL, Potential INT NOT NULL,
        opening INT NOT NULL, ceiling INT NOT NULL, ends_at INT NOT NULL);
    CREATE TABLE IF NOT EXISTS market_bid (
        listing INT NOT NULL REFERENCES market_listing ON DELETE CASCADE,
        club INT NOT NULL REFERENCES club ON DELETE CASCADE,
        amount INT NOT NULL, placed_at INT NOT NULL, PRIMARY KEY (listing, club));
    CREATE TABLE IF NOT EXISTS market_withdrawal (
        listing INT NOT NULL, club INT NOT NULL REFERENCES club ON DELETE CASCADE, at INT NOT NULL,
        PRIMARY KEY (listing, club))
)";

/// How long a cancelled bid is remembered, so that a resent cancel is no error.
constexpr Timestamp kWithdrawalKept = kDay;

/// The listings as one club sees them, `?1` being the club: `Price` is the highest bid or else the opening
/// price, and `BuyState` 0 no bid of the club's, 1 its bid leads, 2 another leads.
constexpr const char* kListings = R"(
    WITH priced AS (
        SELECT l.*, coalesce((SELECT max(amount) FROM market_bid WHERE listing = l.ExchangeID), l.opening) AS Price
        FROM market_listing l)
    SELECT priced.*, mine.amount AS mine,
           CASE WHEN mine.amount IS NULL THEN 0 WHEN mine.amount >= Price THEN 1 ELSE 2 END AS BuyState
    FROM priced LEFT JOIN market_bid mine ON mine.listing = ExchangeID AND mine.club = ?1)";

std::string Listings(std::string_view rest) {
    return fmt::format("{} {}", kListings, rest);
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name)
        quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return quoted + "\"";
}

std::vector<std::string> ColumnsOf(World& world, std::string_view table) {
    std::vector<std::string> columns;
    for (const Row& row : world.db.Rows("SELECT name FROM pragma_table_info(?)", {table}))
        columns.push_back(row.Text("name"));
    return columns;
}

/// The columns of `player`, which `market_card` is given first if it lacks any.
std::string CardColumns(World& world) {
    const auto marketColumns = ColumnsOf(world, "market_card");
    std::string list;
    for (const std::string& column : ColumnsOf(world, "player")) {
        if (std::ranges::find(marketColumns, column) == marketColumns.end())
            world.db.Run(fmt::format("ALTER TABLE market_card ADD COLUMN {}", Quoted(column)));
        list += (list.empty() ? "" : ", ") + Quoted(column);
    }
    return list;
}

void MoveCard(World& world, std::string_view from, std::string_view to, int cardId) {
    const std::string columns = CardColumns(world);
    world.db.Run(fmt::format("INSERT INTO {1} ({0}) SELECT {0} FROM {2} WHERE ID = ?", columns, to, from),
                 {cardId});
    world.db.Run(fmt::format("DELETE FROM {} WHERE ID = ?", from), {cardId});
}

bool IsComputer(World& world, int clubId) {
    return world.db.Int("SELECT is_computer FROM club WHERE ID = ?", {clubId}) != 0;
}

void ReturnBid(World& world, int clubId, int price) {
    SendMail(world, clubId, MailTitle::ReturnedBid, kGP, price);
}

/// The won card joins the club's reserve, or waits in the mailbox while the club has no room for it.
void GiveWonCard(World& world, int clubId, int cardId) {
    world.db.Run("UPDATE market_card SET ClubID = ?, Formation = ?, Locking = 0 WHERE ID = ?",
                 {clubId, kReserveSlot, cardId});
    if (PlayerRoom(world, clubId) > 0)
        MoveCard(world, "market_card", "player", cardId);
    else
        SendCardMail(world, clubId, MailTitle::WonCard, cardId);
}

/// The highest bid wins the card; a user's other bids come back. A card that no user wins leaves the game.
void Settle(World& world, const Row& listing) {
    const int exchangeId = listing.Int("ExchangeID");
    const auto bids = world.db.Rows(
        "SELECT club, amount FROM market_bid WHERE listing = ? ORDER BY amount DESC", {exchangeId});
    const int cardId = listing.Int("card");
    const bool isWonByUser = !bids.empty() && !IsComputer(world, bids.front().Int("club"));
    if (isWonByUser) {
        GiveWonCard(world, bids.front().Int("club"), cardId);
    } else {
        world.db.Run("DELETE FROM market_card WHERE ID = ?", {cardId});
    }
    for (size_t place = 0; place < bids.size(); ++place) {
        const int clubId = bids[place].Int("club");
        if (IsComputer(world, clubId))
            continue;
        if (place > 0)
            ReturnBid(world, clubId, bids[place].Int("amount"));
        RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Exchange);
    }
    world.db.Run("DELETE FROM market_listing WHERE ExchangeID = ?", {exchangeId});
}

// The market's clock draws from a generator of its own, so that it leaves the luck of matches as it was.
void CatchUp(World& world, int /*clubId*/) {
    Random random(static_cast<std::uint64_t>(world.now));
    World market{world.db, world.tables, random, world.now};
    for (const Row& listing :
         market.db.Rows("SELECT * FROM market_listing WHERE ends_at <= ? ORDER BY ExchangeID", {market.now}))
        Settle(market, listing);
    StockMarket(market);
    OutbidUsers(market);
    market.db.Run("DELETE FROM market_withdrawal WHERE at <= ?", {market.now - kWithdrawalKept});
}

std::optional<Row> FindListing(Call& call, int exchangeId) {
    return call.db.FirstRow(Listings("WHERE ExchangeID = ?2"), {call.clubId, exchangeId});
}

int OwnListings(World& world, int clubId) {
    return world.db.Int("SELECT count(*) FROM market_listing WHERE seller = ?", {clubId});
}

Answer ExchangeInfo(Call& call) {
    CExchangeInfo info;
    info.Set(eKZPMSGExchangeInfo::ExchangeCool, static_cast<int>(PeriodEnd(call.now) - call.now));
    info.Set(eKZPMSGExchangeInfo::TotalCount, call.db.Int("SELECT count(*) FROM market_listing"));
    info.Set(eKZPMSGExchangeInfo::MyCount, OwnListings(call, call.clubId));
    return Answer().With(info);
}

// The screen sends no filter, so none is taken. A page past either end is the nearest one.
Answer ExchangePlayerList(Call& call) {
    for (const char* filter : {"Buy", "Index", "License", "Reverse"})
        call.Int(filter, 0, 0);
    const int count = call.db.Int("SELECT count(*) FROM market_listing");
    const int pages = std::max(1, (count + kPageSize - 1) / kPageSize);
    const int page = std::clamp(call.Int("Page", 0), 1, pages);
    return Answer().WithParam(pages).With(
        call.db.List<CExchangePlayerList>(Listings("ORDER BY ExchangeID DESC LIMIT ?2 OFFSET ?3"),
                                          {call.clubId, kPageSize, (page - 1) * kPageSize}));
}

Answer ExchangePlayerDetailInfo(Call& call) {
    const auto listing = FindListing(call, call.Int("ExchangeID"));
    if (!listing)
        return Refusal::ExchangePlayerDetailInfo_IsNotExistBuyList;
    CExchangePlayerList offer;
    offer.rows.push_back(std::make_shared<CExchangePlayer>(listing->As<CExchangePlayer>()));
    return Answer().With(offer).With(call.db.List<CShortPlayerList>(
        R"(SELECT m.*, coalesce(c.Name, '') AS ClubName FROM market_card m LEFT JOIN club c ON c.ID = m.ClubID
           WHERE m.ID = ?)",
        {listing->Int("card")}));
}

// A resent bid that stands already is no error.
Answer ExchangePlayerBuy(Call& call) {
    const int exchangeId = call.Int("ExchangeID");
    const int price = call.Int("Price");
    const auto listing = FindListing(call, exchangeId);
    if (!listing)
        return Refusal::ExchangePlayerBuy_IsNotExistBuyList;
    if (listing->Int("BuyState") != 0)
        return listing->Int("mine") == price ? Answer() : Refusal::ExchangePlayerBuy_AlreadyRegister;
    if (price <= listing->Int("Price"))
        return Refusal::ExchangePlayerBuy_LessThanLowestGP;
    if (!Spend(call, call.clubId, ClubField::GP, price))
        return Refusal::ExchangePlayerBuy_IsNotEnoughGP;
    call.db.Run("INSERT INTO market_bid VALUES (?, ?, ?, ?)", {exchangeId, call.clubId, price, call.now});
    return {};
}

// A resent cancel of a bid that the club took back already is no error, and changes nothing.
Answer ExchangePlayerBuyCancel(Call& call) {
    const int exchangeId = call.Int("ExchangeID");
    const auto listing = FindListing(call, exchangeId);
    const bool hasBid = listing && listing->Int("BuyState") != 0;
    if (!hasBid && call.db.Int("SELECT count(*) FROM market_withdrawal WHERE listing = ? AND club = ?",
                               {exchangeId, call.clubId}) > 0)
        return {};
    if (!hasBid)
        return Refusal::ExchangePlayerBuyCancel_IsNotExistBuyList;
    if (listing->Int("BuyState") == 1)
        return Refusal::ExchangePlayerBuyCancel_CanNotCancelHighestPrice;
    call.db.Run("DELETE FROM market_bid WHERE listing = ? AND club = ?", {exchangeId, call.clubId});
    call.db.Run("INSERT OR REPLACE INTO market_withdrawal VALUES (?, ?, ?)",
                {exchangeId, call.clubId, call.now});
    ReturnBid(call, call.clubId, listing->Int("mine"));
    return {};
}

// The squad presets live on the client, which leaves out the cards that they use. A resent listing of a card
// that is on the market already is no error.
Answer ExchangePlayerSell(Call& call) {
    const int playerId = call.Int("PlayerID");
    if (call.db.Int("SELECT count(*) FROM market_listing WHERE seller = ? AND card = ?",
                    {call.clubId, playerId}))
        return {};
    const auto player = FindPlayer(call, call.clubId, playerId);
    Require(player.has_value(), "not the club's card");
    if (player->Int(PlayerField::Formation) != kReserveSlot || player->Int(PlayerField::Locking) != 0)
        return Refusal::ExchangePlayerSell_CanSellReservePlayer;
    const int ability = BaseMainAbility(call, playerId);
    if (!call.tables.m_mapExchange.contains(ability))
        return Refusal::ExchangePlayerSell_IsNotMinStats;
    if (OwnListings(call, call.clubId) >= kMostOwnListings)
        return Refusal::ExchangePlayerSell_MySellDayMaxOver;
    if (call.db.Int("SELECT count(*) FROM market_listing") >= kMarketCapacity)
        return Refusal::ExchangePlayerSell_TotalSellDayMaxOver;
    DropRolesOf(call, call.clubId, playerId);
    const int exchangeId = ListCard(call, playerId);
    call.db.Run("UPDATE market_listing SET seller = ? WHERE ExchangeID = ?", {call.clubId, exchangeId});
    SendMail(call, call.clubId, MailTitle::TransferMarketSale, kGP,
             call.tables.GetExchange(ability).iPriceSell);
    return {};
}

Answer ExchangePlayerBuyList(Call& call) {
    return Answer().With(call.db.List<CExchangePlayerList>(
        Listings("WHERE mine IS NOT NULL ORDER BY ExchangeID"), {call.clubId}));
}

} // namespace

Timestamp PeriodEnd(Timestamp now) {
    return (now / kTradingPeriod + 1) * kTradingPeriod;
}

int BaseMainAbility(World& world, int playerId) {
    // The main group by position, goalkeeper first, and the pair of bonus columns that the group takes.
    constexpr int kMainGroup[] = {4, 1, 2, 0};
    constexpr const char* kBonusPair[] = {"Defense", "Defense", "Technique", "Attack"};
    constexpr int kStatsAGroup = 6;
    const int license = world.db.Int("SELECT License FROM player WHERE ID = ?", {playerId});
    const sDataPlayer& row = world.tables.GetPlayer(license);
    const auto position = static_cast<size_t>(std::clamp(row.iPosition, 0, 3));
    const int bonus = world.db.Int(
        fmt::format("SELECT Base{0} + {0} FROM player WHERE ID = ?", kBonusPair[position]), {playerId});
    int sum = kStatsAGroup * bonus;
    for (int stat = 0; stat < kStatsAGroup; ++stat)
        sum += row.iStat.at(static_cast<size_t>(kMainGroup[position] * kStatsAGroup + stat));
    // Halves round up, as the client rounds.
    return sum >= 0 ? (2 * sum + kStatsAGroup) / (2 * kStatsAGroup) : sum / kStatsAGroup;
}

void HandOverCard(World& world, int clubId, int cardId) {
    world.db.Run("UPDATE market_card SET ClubID = ? WHERE ID = ?", {clubId, cardId});
    MoveCard(world, "market_card", "player", cardId);
}

void DropCard(World& world, int cardId) {
    world.db.Run("DELETE FROM market_card WHERE ID = ?", {cardId});
}

int ListCard(World& world, int playerId) {
    const int ability = BaseMainAbility(world, playerId);
    Require(world.tables.m_mapExchange.contains(ability), "a card that the market does not take");
    const auto card = world.db.FirstRow("SELECT License, Potential FROM player WHERE ID = ?", {playerId});
    Require(card.has_value(), "no such card");
    MoveCard(world, "player", "market_card", playerId);
    const int opening = world.tables.GetExchange(ability).iPriceBuy;
    // The computer's clubs go as far as twice the opening price.
    const int ceiling = opening + world.random.Range(opening / 5, opening + 1);
    const Timestamp endsAt = PeriodEnd(world.now + kShortestListing);
    return world.db.Insert(
        R"(
        INSERT INTO market_listing (card, License, Stats, Potential, opening, ceiling, ends_at)
        VALUES (?, ?, ?, ?, ?, ?, ?))",
        {playerId, card->Int("License"), ability, card->Int("Potential"), opening, ceiling, endsAt});
}

Feature MarketFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::ExchangeInfo, ExchangeInfo},
                      {eKZPMessage::ExchangePlayerList, ExchangePlayerList},
                      {eKZPMessage::ExchangePlayerDetailInfo, ExchangePlayerDetailInfo},
                      {eKZPMessage::ExchangePlayerBuy, ExchangePlayerBuy},
                      {eKZPMessage::ExchangePlayerBuyCancel, ExchangePlayerBuyCancel},
                      {eKZPMessage::ExchangePlayerSell, ExchangePlayerSell},
                      {eKZPMessage::ExchangePlayerBuyList, ExchangePlayerBuyList}},
            .onCatchUp = CatchUp};
}

} // namespace prxm2::server
