/*
 * Steers the real game by its visible targets, waiting on each before it acts. Start brings up the
 * login screen, and SignInNewClub taps from there to a quiet Home.
 */
#include "tests/support/GameTest.h"

#include "app/Game.h"
#include "club/KZPClubManager.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void GameTest::TearDown() {
    // Ends the game first, so errors logged while it shuts down are caught too.
    RestartEngine();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::SetClubFields(std::initializer_list<std::pair<eKZPMSGClubInfo, int>> fields) {
    // Edits a copy and swaps it in whole, so the manager handles it like a newly received club.
    auto club = std::make_shared<CClubInfo>(*KZPClubManager::inst().m_cMyClubInfo);
    for (const auto& [field, value] : fields)
        club->Set(field, value);
    KZPClubManager::inst().ReplaceMyClub(club);
}

void GameTest::Start() {
    RestartEngine();
    StartGame({.dataDir = dataFolder.Path(), .serverUrl = InProcessServer::BaseUrl()});
    UntilShown("Login");
}

void GameTest::SignInNewClub(const std::string& name) {
    Start();
    TapWhenReady("\"English\"");
    TapWhenReady("PopupLanguage/btnSelect");
    TapWhenReady("btnGuest");
    TapWhenReady("inpClubName");
    Type("inpClubName", name);
    for (const char* button : {"btnCheckName", "btnNext", "btnNext", "btnNext", "btnSkip"}) {
        TapWhenReady(button);
        UntilQuiet();
    }
    UntilShown("Home");
    // Home opens the event window on its first visit.
    TapWhenReady("PopupEvent/btnClose");
    UntilQuiet();
}

void GameTest::UntilShown(std::string_view target) {
    RunUntil([&] { return !FindTargets(target).empty(); });
    // Throws if the wait above ran out.
    RequireTarget(target);
}

void GameTest::TapWhenReady(std::string_view target) {
    RunUntil([&] { return IsTappable(target); });
    Tap(target);
}

void GameTest::UntilQuiet() {
    constexpr int kQuietFrames = 5;
    // Counts free frames in a row. One busy frame sets it back to 0, so a short gap between two
    // requests does not pass for quiet.
    int quiet = 0;
    if (!RunUntil(
            [&] { return (quiet = KZPWebServer::inst().IsValidRequest() ? quiet + 1 : 0) >= kQuietFrames; }))
        throw DataError("the server is never left in peace");
}

} // namespace prxm2
