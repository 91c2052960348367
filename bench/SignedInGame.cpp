/*
 * Brings a new game from the login screen to Home by tapping through it as a player would. Every
 * tap waits for its target first, and every wait ends in an exception when its time runs out.
 */
#include "bench/SignedInGame.h"

#include <fmt/core.h>

#include "app/Game.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

// The base class holds the server, so it exists before run takes its address and is destroyed
// after run.
SignedInGame::SignedInGame(bool keepsLog)
    : run({.size = Size(1280, 720), .http = &server, .keepsLog = keepsLog}) {
    StartGame({.dataDir = folder.Path() / "game", .serverUrl = InProcessServer::BaseUrl()});
    Wait([] { return !FindTargets("Login").empty(); }, "the login screen");
    TapWhenReady("\"English\"");
    TapWhenReady("PopupLanguage/btnSelect");
    TapWhenReady("btnGuest");
    TapWhenReady("inpClubName");
    run.Type("inpClubName", "Harbour City");
    // The name btnNext comes three times in a row, so the quiet wait keeps the taps on separate
    // steps.
    for (const char* button : {"btnCheckName", "btnNext", "btnNext", "btnNext", "btnSkip"}) {
        TapWhenReady(button);
        UntilQuiet();
    }
    Wait([] { return !FindTargets("Home").empty(); }, "Home");
    // Home opens the event window on its first visit.
    TapWhenReady("PopupEvent/btnClose");
    UntilQuiet();
}

void SignedInGame::UntilQuiet() {
    int quiet = 0;
    // Five checks in a row must succeed. One failure after four successes sets the count back to
    // 0.
    Wait([&] { return (quiet = KZPWebServer::inst().IsValidRequest() ? quiet + 1 : 0) >= 5; },
         "a quiet moment");
}

void SignedInGame::TapWhenReady(std::string_view target) {
    Wait([&] { return IsTappable(target); }, target);
    run.Tap(target);
}

void SignedInGame::Wait(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!run.RunUntil(condition, seconds))
        throw std::runtime_error(fmt::format("the bench never reaches {}", what));
}

} // namespace prxm2
