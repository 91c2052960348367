#pragma once

#include <istream>
#include <span>
#include <string>
#include <vector>

#include "app/Game.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

class Journey;

/// The words after a command's name. One that was in double quotes still has them.
using Words = std::span<const std::string>;

struct Command {
    std::string_view usage; ///< its name, then its words; one in square brackets may be left out
    std::string_view meaning;
    void (*run)(Journey& journey, Words words);
};

std::span<const Command> AllCommands();
std::span<const Command> ServerCommands();
std::span<const Command> MonkeyCommands();

/// Plays the real game from a plain text, one command a line.
class Journey : public TestRun {
public:
    Journey(const RunOptions& run, GameOptions game);

    /// Throws DataError with the name and line of the command that failed.
    void Play(std::istream& text, const std::filesystem::path& name);

    /// Plays another file, named from the folder of the present one.
    void Include(const std::filesystem::path& file);

    void RestartGame();
    /// Quits and starts again in that scene, as the game's --scene does.
    void RestartIn(const std::string& scene);

    /// From the next restart on, the game reads its tables from a copy in the scratch folder, which is what
    /// the look editor then writes, with its portraits beside.
    void UseCopiedTables();

    /// The driver's --seed.
    std::uint64_t Seed() const { return m_seed; }

    /// Throws DataError when the game plays against a server in another process.
    InProcessServer& Server() const;

    /// Lets the game log an error that holds this text, which it must do before the journey ends.
    void ExpectError(std::string text) { m_expectedErrors.push_back({std::move(text)}); }

    /// Ends the game, and checks the errors once more.
    void Finish();

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void RunLine(std::string_view line);
    void CheckErrors();

    GameOptions m_game;
    std::uint64_t m_seed;
    InProcessServer* m_server;
    std::vector<std::filesystem::path> m_files;
    std::vector<ExpectedError> m_expectedErrors;
};

std::string Unquoted(std::string_view word);

} // namespace prxm2
