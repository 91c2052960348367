/*
 * Runs one journey, a script of commands from a file or standard input, against the game without a
 * display. The options decide the server: with no address given, one is created in this process,
 * otherwise requests go over the network in real time. The outcome becomes the exit code, 0 for a
 * journey that finishes and 1 for one that fails, and a failed command also leaves a picture of
 * the screen.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/ServerOptions.h"
#include "engine/base/Strings.h"
#include "tests/driver/Journey.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace prxm2;

std::string CommandList() {
    std::string list =
        "T is an object's name, a path such as Mail/btnGetAll, or a \"visible text\".\n\nCommands:\n";
    for (const Command& command : AllCommands())
        list += fmt::format("  {:<30}{}\n", command.usage, command.meaning);
    return list;
}

// Without an "x", front and back are the same item and "1280" would read as 1280x1280, so the
// count of sides refuses it. A side that is not a number becomes 0 and is refused too.
Size ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Size size(TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0)
        throw CLI::ValidationError("--size", "write it as 1280x720");
    return size;
}

int Play(Journey& journey, const std::filesystem::path& file) {
    try {
        if (file.empty())
            journey.Play(std::cin, "stdin");
        else
            journey.Include(file);
        journey.Finish();
        return 0;
    } catch (const DataError& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    for (const std::string& error : journey.TakeErrors())
        fmt::print(stderr, "the game logged: {}\n", error);
    // A journey in "shop.txt" gives "shop-failure.png", in the current folder.
    const std::string picture = (file.empty() ? "journey" : file.stem().string()) + "-failure.png";
    journey.SaveScreenshot(picture);
    fmt::print(stderr, "the screen is in {}\n", std::filesystem::absolute(picture).string());
    return 1;
}

} // namespace

int main(int argc, char** argv) try {
    // Declared first, so it is destroyed last, after the journey and the server that may keep
    // files in it.
    const TempFolder scratch;
    RunOptions run;
    GameOptions game{.dataDir = scratch.Path()};
    std::filesystem::path file;
    std::filesystem::path caFile;

    CLI::App app("Plays the game without a display, on simulated time, against a server in the same process.",
                 "prxm2-drive");
    app.add_option("journey", file, "The journey's file; standard input without one");
    app.add_option("--data-dir", game.dataDir,
                   "Where the game keeps its files; a new empty folder without it");
    app.add_option("--seed", run.seed, "Repeats a run");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { run.size = ParseSize(text); }, "The window, as WxH");
    AddServerOptions(app, game, caFile);
    app.footer(CommandList());
    CLI11_PARSE(app, argc, argv);

    std::unique_ptr<HttpClient> http;
    if (game.serverUrl.empty()) {
        // The folder must exist before the server puts its database there.
        std::filesystem::create_directories(game.dataDir);
        http = std::make_unique<InProcessServer>(game.dataDir / "server.db", run.seed);
        game.serverUrl = InProcessServer::BaseUrl();
    } else {
        http = MakeNetworkClient(caFile);
        run.realTime = true;
    }
    run.http = http.get();

    Journey journey(run, game);
    return Play(journey, file);
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
