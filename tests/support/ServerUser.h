#pragma once

#include "net/ServerCalls.h"
#include "net/records/PlayerRecords.h"
#include "standins/server/GameServer.h"

namespace prxm2 {

/// A user without a screen, for testing the server's rules. Each `Request...` is answered before it returns.
///
///     ServerUser user(server.Game(), "Alpha FC");
///     user.RequestBuySP(itemId);
///     EXPECT_EQ(user.Result(), 0);
class ServerUser final : public ServerCalls {
public:
    /// Not signed in.
    explicit ServerUser(server::GameServer& game) : m_game(game) {}

    /// Signed in as a guest with the club of that name, which is founded if it is new.
    ServerUser(server::GameServer& game, const std::string& clubName);

    /// The last reply.
    const Reply& LastReply() const { return m_reply.value(); }
    int Result() const { return LastReply().ResultNumber(); }
    template <typename Record>
    Record Read() const {
        return Record(LastReply());
    }

    /// These ask the server.
    CClubInfo Club();
    CPlayerList Players();

    /// Sends any arguments, for input that the client never makes.
    void Call(eKZPMessage message, const CallArguments& arguments = {}) override;

    /// From the last `MyClubTotalData` reply.
    int clubId = 0;
    std::string loginKey;
    int dailyCount = 0;

private:
    DeviceFacts GetDeviceFacts() const override { return {"device", "kr", "token", 2}; }

    /// Always past the wait between two match starts.
    double Now() const override { return matchStartTime + 60; }

    server::GameServer& m_game;
    std::optional<Reply> m_reply;
};

} // namespace prxm2
