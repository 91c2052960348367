#include <random>

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/http/Http.h"
#include "engine/sdl/Desktop.h"

int main() {
    using namespace prxm2;
    std::string error;
    const auto window =
        OpenWindow({.title = "PRXM2", .icon = AssetPath("sprites/brand/logo_mark.svg")}, error);
    if (!window) {
        fmt::print(stderr, "prxm2: cannot open a window: {}\n", error);
        return 1;
    }
    const auto audio = OpenAudio();
    const auto http = MakeNetworkClient();
    Engine engine({*window, *http, audio.get(), std::random_device()(), std::chrono::system_clock::now()});
    StartGame({});
    engine.Run();
}
