/*
 * Reads the command line, opens the window, the audio and the network client, and runs the engine
 * on them. The exit code is 0 after a normal run, 1 when the window cannot be opened or a
 * DataError reaches main, and 2 for a command line that cannot be parsed.
 */
#include <random>

#include <fmt/core.h>

#include "app/ServerOptions.h"
#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/sdl/Desktop.h"
#include "platform/desktop/Desktop.h"

namespace {

using namespace prxm2;

constexpr int kBadUsage = 2;

// An unset variable gives an empty path, which is not absolute, so the choice falls to HOME: with
// HOME=/home/user the result is /home/user/.local/share/prxm2. A relative XDG_DATA_HOME is passed
// over in the same way.
std::filesystem::path DefaultDataDir() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "prxm2";
}

int Play(const GameOptions& game, const WindowOptions& windowOptions, const std::filesystem::path& caFile) {
    std::string error;
    const auto window = OpenWindow(windowOptions, error);
    if (!window) {
        fmt::print(stderr, "prxm2: cannot open a window: {}\n", error);
        return 1;
    }
    // The engine is handed references and pointers to these objects, so they are declared before
    // it and destroyed after it.
    const auto audio = OpenAudio();
    const auto http = MakeNetworkClient(caFile);
    Engine engine({*window, *http, audio.get(), std::random_device()(), std::chrono::system_clock::now(),
                   SystemLocale()});
    Desktop::ConnectSession();
    StartGame(game);
    engine.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) try {
    const BuildSettings build;
    GameOptions game{.dataDir = DefaultDataDir()};
    WindowOptions window{.title = build.productName, .icon = AssetPath("sprites/brand/logo_mark.svg")};
    std::filesystem::path caFile;

    CLI::App app("A football-club management game.", "prxm2");
    app.set_version_flag("--version", build.productName + " " + build.version);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    app.add_option("--data-dir", game.dataDir, "Where the local files lie, in place of $XDG_DATA_HOME/prxm2");
    app.add_option("--scene", game.scene,
                   "The first scene: Scene_Opening, Scene_Main, Tool_Live or Tool_Customizing")
        ->check(CLI::IsMember({"Scene_Opening", "Scene_Main", "Tool_Live", "Tool_Customizing"}));
    AddServerOptions(app, game, caFile);
    // Success has to be caught first, because CLI11 derives it from ParseError: --help and
    // --version arrive as a Success and would otherwise end with kBadUsage.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "prxm2: {}\n", error.what());
        return kBadUsage;
    }

    const ScopedLogSink log(build.isDevelopMode ? LogSink(PrintLog) : LogSink());
    return Play(game, window, caFile);
} catch (const DataError& error) {
    // The locals of main are gone by now, the log sink among them, so the message goes straight to
    // stderr.
    fmt::print(stderr, "prxm2: {}\n", error.what());
    return 1;
}
