#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>

#include "net/records/ClubRecords.h"

#include "tests/support/InProcessServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

/// What must outlive the engine of a `GameTest`.
struct GameSurroundings {
    InProcessServer server;
    TempFolder dataFolder;
};

/// A test of the real game against the in-process server, from an empty data folder. It fails on any logged
/// error that it did not take with TakeErrors.
class GameTest : public testing::Test, public GameSurroundings, public TestRun {
protected:
    GameTest() : TestRun({.http = &server}) {}

    void TearDown() override;

    /// Starts the game, or starts it again, and runs until the login screen is up.
    void Start();

    /// Starts the game as a guest in English, founds a club, skips the tutorial and waits on Home until the
    /// server has been quiet for a moment.
    void SignInNewClub(const std::string& name = "Harbour City");

    /// These throw DataError after 30 s of game time.
    void UntilShown(std::string_view target);
    void TapWhenReady(std::string_view target);
    void UntilQuiet();

    /// Changes fields of the user's club on the device alone, as a reply that carries the club would.
    static void SetClubFields(std::initializer_list<std::pair<eKZPMSGClubInfo, int>> fields);
};

/// The same, with a new club on Home when the test begins.
class SignedInTest : public GameTest {
protected:
    void SetUp() override { SignInNewClub(); }
};

} // namespace prxm2
