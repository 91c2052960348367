/*
 * Plays a journey, a text with one command a line, against the running game. Play reads the lines,
 * and RunLine splits each, runs the first command that fits and then checks what the game logged.
 * Include comes back to Play for a nested file. Finish belongs at the end, since only then can an
 * expected error be called missing.
 */
#include "tests/driver/Journey.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/xml/Xml.h"

namespace prxm2 {
namespace {

// Ends a file that includes itself, which would otherwise go on without end.
constexpr size_t kDeepestInclude = 16;

/// Splits at blanks outside double quotes, and stops at a word that begins with "#".
std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> words;
    for (line = Trim(line); !line.empty() && !line.starts_with('#');
         line = Trim(line.substr(words.back().size()))) {
        // A word that opens with a quote can end only at a blank after the closing one. The quotes
        // stay in the word, because the loop moves on by its size; Unquoted takes them off later.
        const size_t end = line.starts_with('"') ? line.find('"', 1) : 0;
        if (end == line.npos)
            throw DataError("a quote is not closed");
        words.emplace_back(line.substr(0, line.find_first_of(" \t", end)));
    }
    return words;
}

/// A command's own words are in lower case, and what the journey fills in is in capitals.
std::optional<Words> Match(const Command& command, Words words) {
    const std::vector<std::string_view> usage = SplitWords(command.usage);
    size_t named = 0;
    for (; named < usage.size() && std::islower(usage[named].front()); ++named) {
        if (named == words.size() || words[named] != usage[named])
            return std::nullopt;
    }
    // Each "[" allows one word fewer. "until T [SECONDS]" has three words and one bracket, so two
    // or three fit, while "type T TEXT..." takes three or more.
    const size_t optional = std::ranges::count(command.usage, '[');
    const bool fits = words.size() + optional >= usage.size() &&
                      (words.size() <= usage.size() || command.usage.ends_with("..."));
    return fits ? std::optional(words.subspan(named)) : std::nullopt;
}

} // namespace

std::string Unquoted(std::string_view word) {
    return std::string(word.size() >= 2 && word.starts_with('"') ? word.substr(1, word.size() - 2) : word);
}

Journey::Journey(const RunOptions& run, GameOptions game)
    : TestRun(run), m_game(std::move(game)), m_seed(run.seed),
      m_server(dynamic_cast<InProcessServer*>(run.http)) {
    RestartGame();
}

void Journey::RestartGame() {
    RestartEngine();
    StartGame(m_game);
    Frames();
}

void Journey::RestartIn(const std::string& scene) {
    // Kept in the options, so a later plain restart stays in this scene.
    m_game.scene = scene;
    RestartGame();
}

void Journey::UseCopiedTables() {
    const std::filesystem::path copy = m_game.dataDir / "assets" / "tables";
    // The copy below creates the last folder only, not those above it.
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy(AssetPath("tables"), copy,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    m_game.tableDir = copy;
}

InProcessServer& Journey::Server() const {
    if (!m_server)
        throw DataError("the server runs in another process");
    return *m_server;
}

void Journey::Play(std::istream& text, const std::filesystem::path& name) {
    m_files.push_back(name);
    int number = 0;
    for (std::string line; std::getline(text, line);)
        AtPlace(fmt::format("{}:{}", name.string(), ++number), [&] { RunLine(line); });
    m_files.pop_back();
}

void Journey::Include(const std::filesystem::path& file) {
    // A path is read from the folder of the file that includes it: "b" in "a/main" is "a/b".
    const std::filesystem::path path = m_files.empty() ? file : m_files.back().parent_path() / file;
    std::ifstream text(path);
    if (!text || m_files.size() >= kDeepestInclude)
        throw DataError("cannot read " + path.string());
    Play(text, path);
}

void Journey::RunLine(std::string_view line) {
    const std::vector<std::string> words = SplitLine(line);
    if (words.empty())
        return;
    for (const Command& command : AllCommands()) {
        if (const std::optional<Words> arguments = Match(command, words)) {
            command.run(*this, *arguments);
            // Checked after each command, so that an error is reported at the line that brought it
            // about.
            return CheckErrors();
        }
    }
    throw DataError(fmt::format("no command reads \"{}\"; --help lists them", Trim(line)));
}

void Journey::CheckErrors() {
    for (const std::string& error : TakeErrors()) {
        bool isExpected = false;
        for (ExpectedError& expected : m_expectedErrors) {
            // There is no break: one error marks each expectation whose text it contains, and an
            // expectation may be met repeatedly.
            if (Contains(error, expected.text))
                isExpected = expected.seen = true;
        }
        if (!isExpected)
            throw DataError("the game logged an error: " + error);
    }
}

void Journey::Finish() {
    // Comes first, so that errors logged while the game is ended still count, both as unexpected
    // ones and as those awaited below.
    RestartEngine();
    CheckErrors();
    for (const ExpectedError& expected : m_expectedErrors) {
        if (!expected.seen)
            throw DataError(fmt::format("the game never logged \"{}\"", expected.text));
    }
}

} // namespace prxm2
