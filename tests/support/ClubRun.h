#pragma once

#include "club/KZPClubManager.h"
#include "core/Toasts.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

/// What has to outlive the engine of a `ClubRun`.
struct ClubSurroundings : Toasts {
    void ActiveMessage(const std::string& text) override { toasts.push_back(text); }

    TempFolder folder;
    InProcessServer host;
    std::vector<std::string> toasts;
};

/// The game's managers and a local server, without any screen.
class ClubRun : public ClubSurroundings, public TestRun {
public:
    ClubRun();

    /// Founds a club, and waits until it has loaded.
    void SignIn(const std::string& clubName = "Alpha FC");

    KZPWebServer& web;
    KZPClubManager& club;
};

} // namespace prxm2
