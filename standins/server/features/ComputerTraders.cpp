// The computer's clubs on the transfer market: they list new cards as each trading period begins, and bid
// against a user who leads, each listing up to a price of its own.

#include "standins/server/features/Market.h"

#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

/// How many listings the computer's clubs keep on the market, and the shares of the grades D to S that they
/// list, in percent. The market takes few cards below grade A.
constexpr int kStockedListings = 24;
constexpr int kGradeShares[] = {0, 0, 30, 45, 25};
constexpr int kTriesAListing = 10;

/// A user's leading bid stands this long before a computer club answers it.
constexpr Timestamp kOutbidAfter = 10 * kMinute;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS market_stock (period INT NOT NULL)
)";

template <typename Options>
auto Pick(World& world, const Options& options) {
    if (options.empty())
        throw DataError("nothing to choose from");
    return options[static_cast<size_t>(world.random.Range(0, static_cast<int>(options.size())))];
}

std::vector<int> ComputerClubs(World& world) {
    std::vector<int> clubs;
    for (const Row& row : world.db.Rows("SELECT ID FROM club WHERE is_computer ORDER BY ID"))
        clubs.push_back(row.Int("ID"));
    return clubs;
}

int DrawGrade(World& world) {
    int roll = world.random.Range(0, 100);
    for (int grade = 1; const int share : kGradeShares) {
        if ((roll -= share) < 0)
            return grade;
        ++grade;
    }
    return 1;
}

std::vector<int> Licenses(World& world) {
    std::vector<int> licenses;
    for (const sDataPlayer& player : world.tables.m_mapPlayer) {
        if (player.iLicenseID > 0)
            licenses.push_back(player.iLicenseID);
    }
    return licenses;
}

/// A new card of a computer club, if the market takes it.
bool ListNewCard(World& world, int clubId, const std::vector<int>& licenses) {
    const int playerId = AddPlayer(world, clubId, Pick(world, licenses), DrawGrade(world));
    if (!world.tables.m_mapExchange.contains(BaseMainAbility(world, playerId))) {
        world.db.Run("DELETE FROM player WHERE ID = ?", {playerId});
        return false;
    }
    const int exchangeId = ListCard(world, playerId);
    world.db.Run("UPDATE market_listing SET seller = ? WHERE ExchangeID = ?", {clubId, exchangeId});
    return true;
}

} // namespace

void StockMarket(World& world) {
    const auto period = static_cast<int>(world.now / kTradingPeriod);
    if (world.db.Int("SELECT count(*) FROM market_stock WHERE period >= ?", {period}) > 0)
        return;
    world.db.Run("DELETE FROM market_stock");
    world.db.Run("INSERT INTO market_stock VALUES (?)", {period});
    const auto clubs = ComputerClubs(world);
    const auto licenses = Licenses(world);
    if (clubs.empty() || licenses.empty())
        return;
    const int missing = kStockedListings - world.db.Int("SELECT count(*) FROM market_listing");
    for (int listed = 0, tries = 0; listed < missing && tries < kTriesAListing * kStockedListings; ++tries)
        listed += ListNewCard(world, Pick(world, clubs), licenses) ? 1 : 0;
}

void OutbidUsers(World& world) {
    const auto clubs = ComputerClubs(world);
    if (clubs.empty())
        return;
    const auto leads = world.db.Rows(R"(
        SELECT l.ExchangeID, l.ceiling, b.amount FROM market_listing l
        JOIN market_bid b ON b.listing = l.ExchangeID
        JOIN club c ON c.ID = b.club AND NOT c.is_computer
        WHERE b.amount = (SELECT max(amount) FROM market_bid WHERE listing = l.ExchangeID)
          AND b.amount < l.ceiling AND b.placed_at <= ?)",
                                     {world.now - kOutbidAfter});
    for (const Row& lead : leads) {
        const int price = lead.Int("amount");
        const int raised = std::min(lead.Int("ceiling"), price + std::max(1, price / 10));
        world.db.Run("INSERT OR REPLACE INTO market_bid VALUES (?, ?, ?, ?)",
                     {lead.Int("ExchangeID"), Pick(world, clubs), raised, world.now});
    }
}

Feature ComputerTradersFeature() {
    return {.schema = kSchema};
}

} // namespace prxm2::server
