#pragma once

#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "net/KZPCtrlLoading.h"
#include "net/KZPWebServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/ServerUser.h"
#include "tests/support/TempFolder.h"

namespace prxm2 {

/// The server client with no screens above it. It stands in for the club state and the toasts.
class ClientTest : public EngineTest, SignedInClub, Toasts {
protected:
    ClientTest(const RunOptions& options, const std::string& baseUrl);
    ~ClientTest() override { RestartEngine(); }

    /// Runs until no request is left.
    void Settle();

    int CountNetworkToasts() const;

    TempFolder folder;
    KZPWebServer& web;
    KZPCtrlLoading& indicator;
    int clubId = 0;
    int dailyCount = 0;
    std::vector<std::string> toasts;

private:
    int GetClubID() const override { return clubId; }
    int GetDailyCount() const override { return dailyCount; }
    void ActiveMessage(const std::string& text) override { toasts.push_back(text); }
};

/// A base of its own, so that the server is there before the engine that uses it.
struct WithServer {
    InProcessServer host;
    ServerUser user{host.Game(), "Alpha FC"};
};

/// The same, signed in to a server in this process.
class NetTest : protected WithServer, public ClientTest {
protected:
    using Fault = InProcessServer::Fault;

    NetTest();

    /// The names of the calls posted so far.
    std::vector<std::string> Posted() const;

    /// The successes among the replies to HomeInfo, MyClubState, MyClubInfo and BuySP.
    std::vector<eKZPMessage> handled;
};

} // namespace prxm2
