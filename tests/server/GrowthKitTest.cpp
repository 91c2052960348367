/*
 * Opens the same database file in several servers, one after another, to check that a start hands
 * out a kit the file does not record, and does so once.
 */
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2::server {
namespace {

int Count(InProcessServer& host, const std::string& sql) {
    int count = 0;
    host.Game().Edit([&](World& world) { count = world.db.Int(sql); });
    return count;
}

TEST(ServerGrowthKit, AClubFoundedBeforeTheKitGetsItOnceAtTheNextStart) {
    engine::TempFolder folder;
    const auto file = folder.Path() / "server.db";
    const std::string club = "(SELECT ID FROM club WHERE Name = 'Beta FC')";
    const std::string retries = "SELECT amount FROM inventory WHERE item = 122 AND club = " + club;
    const std::string engravings =
        "SELECT sum(amount) FROM inventory WHERE item BETWEEN 132 AND 146 AND club = " + club;
    {
        InProcessServer before(file);
        ServerUser player(before.Game(), "Beta FC");
        EXPECT_EQ(Count(before, retries), 3);
        EXPECT_EQ(Count(before, engravings), 7);
        // Only item 122 is zeroed. The 7 engravings stay, so a new grant shows as 3 retries and 7
        // + 7 = 14 engravings.
        before.Game().Edit([&](World& world) {
            world.db.Run("DELETE FROM growth_kit");
            world.db.Run("UPDATE inventory SET amount = 0 WHERE item = 122");
        });
    }
    // The second pass starts on a file that already holds the grant; another one would give 6 and
    // 21.
    for (int start = 0; start < 2; ++start) {
        InProcessServer after(file);
        EXPECT_EQ(Count(after, retries), 3);
        EXPECT_EQ(Count(after, engravings), 14) << "once";
    }
}

} // namespace
} // namespace prxm2::server
