/*
 * Runs the client against a server on a real socket and checks which certificates it accepts. The
 * fixture builds the server, its certificate and the HTTP client first, then hands client and
 * address to ClientTest. One test signs in and edits a club through a chain of replies, one shows
 * that a client trusting another certificate creates no account, and the last damages certificate
 * files and expects a working pair again.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "standins/server/https/HttpsListener.h"
#include "tests/net/NetTest.h"

namespace prxm2 {
namespace {

/// A server on a real socket, and an HTTP client that trusts its certificate or another one.
template <bool isTrusted>
struct WithSocket {
    TempFolder serverFolder;
    TempFolder otherFolder;
    // Members are built from the top down and destroyed in reverse: the folders outlast the files
    // in them, and the game outlasts the listener that refers to it.
    server::GameServer game{ShippedTables(),
                            {serverFolder.Path() / "game.db", [] { return InProcessServer::kStartTime; }}};
    server::HttpsListener listener{game, server::Certificate::In(serverFolder.Path())};
    std::unique_ptr<HttpClient> http = MakeNetworkClient(
        server::Certificate::In((isTrusted ? serverFolder : otherFolder).Path()).publicFile);
};

template <bool isTrusted>
class HttpsTest : protected WithSocket<isTrusted>, public ClientTest {
protected:
    // WithSocket is the first base, so http and listener exist by the time ClientTest is given
    // them. They need this-> because their base depends on the template parameter.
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
    // The login key and daily count must be in place before the edit is requested, since the
    // cipher key is cut from these two.
    web.m_replies.Add(MyClubTotalData, [&](const Reply& reply) {
        web.m_szLoginKey = reply.Read<CDaily>()->Text(eKZPMSGDaily::LoginKey);
        dailyCount = reply.Read<CDaily>()->Int(eKZPMSGDaily::DailyCount);
        web.RequestChangeEmblem(103105, "FDFEFF", "28292C", "TLS");
    });
    web.RequestGuestLogin("a+b=c");
    Settle();
    EXPECT_THAT(toasts, testing::ElementsAre("Saved."));

    // A second server on the same database file must find the edit there, so it cannot have lived
    // only in the first server's memory.
    InProcessServer nextStart(serverFolder.Path() / "game.db");
    ServerUser user(nextStart.Game());
    user.RequestGuestLogin("a+b=c");
    user.RequestMyClubTotalData(user.Read<CLogin>().Int(eKZPMSGLogin::ClubID));
    EXPECT_EQ(user.Club().Text(eKZPMSGClubInfo::Name), "Über & Co");
    EXPECT_EQ(user.Club().Text(eKZPMSGClubInfo::EmblemParam3), "TLS");
}

TEST_F(UntrustedServer, NeverGetsThePassword) {
    web.RequestNewAccount("kim", "hunter2");
    // The toast marks a failed attempt; counting accounts before it would prove nothing.
    EXPECT_TRUE(RunUntil([&] { return CountNetworkToasts() > 0; }));
    game.Edit([](server::World& world) { EXPECT_EQ(world.db.Int("SELECT count(*) FROM account"), 0); });
}

/// A pair cut short, garbled, or left mismatched by a server killed while it made a new one.
TEST(LocalCertificate, OneThatDoesNotLoadIsMadeAgainAndTrusted) {
    const TempFolder otherFolder;
    const server::Certificate other = server::Certificate::In(otherFolder.Path());
    const std::vector<std::function<void(const server::Certificate&)>> damages{
        [](const server::Certificate& files) {
            const std::string bytes = ReadFile(files.publicFile).value_or("");
            ASSERT_FALSE(WriteFileSafely(files.publicFile, bytes.substr(0, bytes.size() / 2)));
        },
        [](const server::Certificate& files) {
            ASSERT_FALSE(WriteFileSafely(files.keyFile, "\x01\xFE-----"));
        },
        [&](const server::Certificate& files) {
            // Both files are well formed here, but the key belongs to another certificate.
            copy_file(other.keyFile, files.keyFile, std::filesystem::copy_options::overwrite_existing);
        },
    };
    for (size_t damage = 0; damage < damages.size(); ++damage) {
        SCOPED_TRACE(damage);
        const TempFolder folder;
        const server::Certificate first = server::Certificate::In(folder.Path());
        const std::optional<std::string> firstBytes = ReadFile(first.publicFile);
        // An undamaged pair must be kept: a second call gives the same bytes.
        ASSERT_EQ(ReadFile(server::Certificate::In(folder.Path()).publicFile), firstBytes);
        damages[damage](first);
        const server::Certificate made = server::Certificate::In(folder.Path());
        server::GameServer game{ShippedTables(),
                                {folder.Path() / "game.db", [] { return InProcessServer::kStartTime; }}};
        const server::HttpsListener listener{game, made};
        const std::unique_ptr<HttpClient> http = MakeNetworkClient(made.publicFile);
        const auto call = http->Send({.url = listener.BaseUrl()});
        // Waits about 5 seconds at most: 500 polls, 10 ms apart.
        for (int poll = 0; poll < 500 && !call->IsDone(); ++poll) {
            http->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // An HTTP error status will do as well, since it too arrives only after the certificate
        // was accepted.
        EXPECT_THAT(call->result, testing::AnyOf(HttpResult::Success, HttpResult::ProtocolError));
    }
}

} // namespace
} // namespace prxm2
