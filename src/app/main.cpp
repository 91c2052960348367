#include <random>

#include <fmt/core.h>

#include "app/ServerOptions.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/http/Http.h"
#include "engine/sdl/Desktop.h"

int main(int argc, char** argv) {
    using namespace prxm2;
    GameOptions game;
    std::filesystem::path caFile;
    CLI::App app("A football-club management game.", "prxm2");
    AddServerOptions(app, game, caFile);
    CLI11_PARSE(app, argc, argv);

    std::string error;
    const auto window =
        OpenWindow({.title = "PRXM2", .icon = AssetPath("sprites/brand/logo_mark.svg")}, error);
    if (!window) {
        fmt::print(stderr, "prxm2: cannot open a window: {}\n", error);
        return 1;
    }
    const auto audio = OpenAudio();
    const auto http = MakeNetworkClient(caFile);
    Engine engine({*window, *http, audio.get(), std::random_device()(), std::chrono::system_clock::now()});
    StartGame(game);
    engine.Run();
}
