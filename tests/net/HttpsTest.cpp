#include "standins/server/https/HttpsListener.h"
#include "tests/net/NetTest.h"

namespace prxm2 {
namespace {

/// A server on a real socket, and an HTTP client that trusts its certificate or another one.
template <bool isTrusted>
struct WithSocket {
    TempFolder serverFolder;
    TempFolder otherFolder;
    server::GameServer game{ShippedTables(),
                            {serverFolder.Path() / "game.db", [] { return InProcessServer::kStartTime; }}};
    server::HttpsListener listener{game, server::Certificate::In(serverFolder.Path())};
    std::unique_ptr<HttpClient> http = MakeNetworkClient(
        server::Certificate::In((isTrusted ? serverFolder : otherFolder).Path()).publicFile);
};

template <bool isTrusted>
class HttpsTest : protected WithSocket<isTrusted>, public ClientTest {
protected:
    HttpsTest() : ClientTest({.http = this->http.get(), .realTime = true}, this->listener.BaseUrl()) {}
};

using TrustedServer = HttpsTest<true>;
using UntrustedServer = HttpsTest<false>;

TEST_F(TrustedServer, SignsInFoundsAClubAndKeepsAnEncipheredEdit) {
    using enum eKZPMessage;
    web.m_replies.Add(GuestLogin, [&](const Reply& reply) {
        web.m_szAccount = reply.Read<CLogin>()->Text(eKZPMSGLogin::Account);
        web.RequestCreateClub("Über & Co", 0);
    });
    web.m_replies.Add(CreateClub, [&](const Reply& reply) {
        clubId = reply.Read<CCreateClub>()->Int(eKZPMSGCreateClub::ClubID);
        web.RequestMyClubTotalData(clubId);
    });
    web.m_replies.Add(MyClubTotalData, [&](const Reply& reply) {
        web.m_szLoginKey = reply.Read<CDaily>()->Text(eKZPMSGDaily::LoginKey);
        dailyCount = reply.Read<CDaily>()->Int(eKZPMSGDaily::DailyCount);
        web.RequestChangeEmblem(103105, "FDFEFF", "28292C", "TLS");
    });
    web.RequestGuestLogin("a+b=c");
    Settle();
    EXPECT_THAT(toasts, testing::ElementsAre("Saved."));

    InProcessServer nextStart(serverFolder.Path() / "game.db");
    ServerUser user(nextStart.Game());
    user.RequestGuestLogin("a+b=c");
    user.RequestMyClubTotalData(user.Read<CLogin>().Int(eKZPMSGLogin::ClubID));
    EXPECT_EQ(user.Club().Text(eKZPMSGClubInfo::Name), "Über & Co");
    EXPECT_EQ(user.Club().Text(eKZPMSGClubInfo::EmblemParam3), "TLS");
}

TEST_F(UntrustedServer, NeverGetsThePassword) {
    web.RequestNewAccount("kim", "hunter2");
    EXPECT_TRUE(RunUntil([&] { return CountNetworkToasts() > 0; }));
    game.Edit([](server::World& world) { EXPECT_EQ(world.db.Int("SELECT count(*) FROM account"), 0); });
}

} // namespace
} // namespace prxm2
