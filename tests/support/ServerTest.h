#pragma once

#include <chrono>

#include <gmock/gmock.h>

#include "tests/support/InProcessServer.h"
#include "tests/support/ServerUser.h"

namespace prxm2::server {

/// How long a catch-up after a long absence may keep a club waiting. The budget is for a plain build; the
/// sanitizers make the server's code many times slower, so under them it only catches a catch-up that hangs.
#ifdef __SANITIZE_ADDRESS__
constexpr auto kQuickCatchUp = std::chrono::seconds(5);
#else
constexpr auto kQuickCatchUp = std::chrono::milliseconds(500);
#endif

/// A fresh server, and a user who has just founded a club on it.
class ServerTest : public testing::Test {
protected:
    /// The founding login's attendance reward is taken out of the mailbox, which each test starts empty.
    ServerTest() { ClearMailbox(); }

    void ClearMailbox() {
        Edit([](World& world) { world.db.Run("DELETE FROM mail", {}); });
        Edit([](World& world) {
            world.db.Run("DELETE FROM alarm WHERE position = ?", {static_cast<int>(eKZPMSGClubAlarm::Mail)});
        });
    }

    /// The "ResultNumber" that a refusal travels as.
    static int ResultOf(Refusal refusal) { return static_cast<int>(refusal) % 1'000'000; }

    void Edit(const std::function<void(World&)>& work) { host.Game().Edit(work); }

    InProcessServer host;
    ServerUser user{host.Game(), "Alpha FC"};
};

} // namespace prxm2::server
