#pragma once

#include <gmock/gmock.h>

#include "tests/support/InProcessServer.h"
#include "tests/support/ServerUser.h"

namespace prxm2::server {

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
