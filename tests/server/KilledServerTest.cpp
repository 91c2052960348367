// A server killed in the middle of its calls keeps each call whole or leaves it out.

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "net/records/ShopRecords.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2::server {
namespace {

constexpr int kSP10000 = 40001;  // 10,000 SP for 30 GP
constexpr int kMPRefill = 50004; // a mail of 20 MP for 6,000 SP
constexpr int kStartGP = 30 * 100'000;
constexpr int kStartSP = 6'000 * 100'000;

/// Each purchase changes the club and, for the refill, the mailbox; so the GP spent, the SP and the mails
/// must always add up.
struct Books {
    int gp = 0;
    int sp = 0;
    int refills = 0;

    static Books Read(const std::filesystem::path& file, int clubId) {
        Database db(file);
        EXPECT_EQ(db.FirstRow("PRAGMA integrity_check")->Text("integrity_check"), "ok");
        const auto club = db.FirstRow("SELECT GP, SP FROM club WHERE ID = ?", {clubId});
        return {club->Int("GP"), club->Int("SP"),
                db.Int("SELECT count(*) FROM mail WHERE ClubID = ? AND ItemID = ?", {clubId, kMPRefill})};
    }

    int SPBought() const { return (kStartGP - gp) / 30 * 10'000; }
    bool AddUp() const { return (kStartGP - gp) % 30 == 0 && sp == kStartSP + SPBought() - 6'000 * refills; }
};

/// Signs in again, and buys until it is killed.
[[noreturn]] void BuyForever(const std::filesystem::path& file, int clubId) {
    InProcessServer host(file);
    ServerUser user(host.Game());
    user.RequestGuestLogin("guest of Alpha FC");
    user.RequestMyClubTotalData(clubId);
    for (;;) {
        user.RequestBuySP(kSP10000);
        user.RequestBuyETC(kMPRefill);
    }
}

TEST(KilledServer, EveryCallIsWholeOrLeftOut) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "game.db";
    int clubId = 0;
    {
        InProcessServer host(file);
        const ServerUser founder(host.Game(), "Alpha FC");
        clubId = founder.clubId;
        host.Game().Edit([&](World& world) {
            world.db.Run("DELETE FROM mail");
            SetClubField(world, clubId, ClubField::GP, kStartGP);
            SetClubField(world, clubId, ClubField::SP, kStartSP);
        });
    }
    Books books;
    for (int round = 0; round < 30; ++round) {
        const pid_t server = fork();
        ASSERT_GE(server, 0);
        if (server == 0)
            BuyForever(file, clubId);
        // Past the start at times, and into it at others.
        usleep(static_cast<useconds_t>(2'000 + round * 7'919 % 120'000));
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
        books = Books::Read(file, clubId);
        ASSERT_TRUE(books.AddUp()) << "round " << round << ": " << books.gp << " GP, " << books.sp << " SP, "
                                   << books.refills << " refills";
    }
    EXPECT_GT(books.refills, 0) << "the calls should have run";
}

} // namespace
} // namespace prxm2::server
