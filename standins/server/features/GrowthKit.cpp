// What every user's club is given once to try out the growth of its players: camp passes, potential items
// and a few engravings. Its spare cards are the reserve that it starts with. Clubs founded before the kit
// existed get it at the next start of the server.

#include "standins/server/features/Inventory.h"

namespace prxm2::server {
namespace {

constexpr std::pair<int, int> kItems[] = {
    {102, 1},
    {103, 5},
    {104, 5},
    {105, 2},
    {106, 1},
    {107, 1},
    {108, 1},
    {122, 3},
    {123, 3},
    // engravings: six of the first grade, one for each group and two of attack, and one of the second
    {132, 2},
    {133, 1},
    {134, 1},
    {135, 1},
    {136, 1},
    {138, 1}};

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS growth_kit (club INT PRIMARY KEY REFERENCES club ON DELETE CASCADE)
)";

void GiveKit(World& world, int clubId) {
    if (world.db.Run("INSERT OR IGNORE INTO growth_kit VALUES (?)", {clubId}) == 0)
        return;
    for (const auto& [itemId, count] : kItems)
        AddItem(world, clubId, itemId, count);
}

void GiveKitToOlderClubs(World& world) {
    for (
        const Row& club : world.db.Rows(
            "SELECT ID FROM club WHERE NOT is_computer AND ID NOT IN (SELECT club FROM growth_kit) ORDER BY ID"))
        GiveKit(world, club.Int("ID"));
}

} // namespace

Feature GrowthKitFeature() {
    return {.schema = kSchema, .onStart = GiveKitToOlderClubs, .onClubFounded = GiveKit};
}

} // namespace prxm2::server
