// prxm2-server: a game server on this machine, to play and test against.

#include <csignal>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "standins/server/https/HttpsListener.h"

namespace prxm2::server {
namespace {

void Serve(const std::filesystem::path& folder, int port) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, number);
    // Threads inherit this mask, so the listener's threads leave these signals to sigwait too.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Comes before the folder and the database are made, so that neither gives its group or others
    // access.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    GameTables tables;
    tables.ReadAllTables();
    // Locals are destroyed in reverse order: the listener stops before the game it calls goes
    // away, and the game goes before its tables.
    GameServer game(tables, {.databaseFile = folder / "game.db",
                             .clock = [] { return Timestamp{std::time(nullptr)}; },
                             .seed = std::random_device()()});
    const Certificate certificate = Certificate::In(folder);
    const HttpsListener listener(game, certificate, port);

    fmt::print("{}\n{}\n", listener.BaseUrl(), absolute(certificate.publicFile).string());
    // Output to a pipe is held in a buffer, and the wait below would keep it there while the
    // reader waits for the two lines.
    std::fflush(stdout);
    int received = 0;
    // Returning from the wait, rather than dying by the signal, lets the destructors run.
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace prxm2::server

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    bool isVerbose = false;
    CLI::App options("A local game server for PRXM2. Once it listens, it prints the values for the game's "
                     "--server-url and --ca-file, one a line.");
    options.add_option("--data-dir", folder, "Where the clubs and the certificate are kept")->required();
    options.add_option("--port", port, "The loopback port; by default any free one")
        ->check(CLI::Range(0, 65535));
    options.add_flag("--verbose", isVerbose, "Say why each bad request was refused");
    CLI11_PARSE(options, argc, argv);

    // Declared outside the try block, so the sink is still in place while Serve unwinds and its
    // error is printed.
    std::optional<engine::ScopedLogSink> log;
    if (isVerbose)
        log.emplace(engine::PrintLog);
    try {
        prxm2::server::Serve(folder, port);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "prxm2-server: {}\n", error.what());
        return 1;
    }
}
