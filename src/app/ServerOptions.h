#pragma once

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "net/ServerUrl.h"

namespace prxm2 {

/// The command-line options that choose a server, which the game and its driver share.
inline void AddServerOptions(CLI::App& app, GameOptions& game, std::filesystem::path& caFile) {
    const auto setUrl = [&game](const std::string& address) {
        try {
            game.serverUrl = ToBaseUrl(address);
        } catch (const DataError& error) {
            throw CLI::ValidationError("--server-url", error.what());
        }
    };
    CLI::Option* url =
        app.add_option_function<std::string>("--server-url", setUrl, "The https base URL of the game server");
    app.add_option("--ca-file", caFile, "A PEM certificate to trust for that server")
        ->check(CLI::ExistingFile)
        ->needs(url);
}

} // namespace prxm2
