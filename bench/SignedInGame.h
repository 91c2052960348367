#pragma once

#include <functional>
#include <string_view>

#include "tests/support/InProcessServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

/// What must outlive the engine of a `SignedInGame`. The server keeps its state in a file, as a server of
/// its own would, so that its clubs and matches take no memory of the game's.
struct GameSurroundings {
    TempFolder folder;
    InProcessServer server{folder.Path() / "server.db"};
};

/// The whole game against the local server at 1280x720, with a new club on Home, the event window of the
/// first visit closed. Whatever it waits for in vain throws.
class SignedInGame : protected GameSurroundings {
public:
    explicit SignedInGame(bool keepsLog = true);

    void UntilQuiet();
    void TapWhenReady(std::string_view target);
    void Wait(const std::function<bool()>& condition, std::string_view what, double seconds = 30);

    TestRun run;
};

} // namespace prxm2
