/*
 * Turns the presets into one line of text and back. Each squad is written as players, tactics,
 * roles and name, parted by "=" and closed by "/", and the line ends with the count and the saved
 * number. Reading is all or nothing: a single malformed squad rejects the line, so the caller
 * never gets half a list.
 */
#include "club/squad/SquadFile.h"

#include <fmt/format.h>

#include <set>

#include "club/squad/KZPSquadPresets.h"
#include "engine/base/Strings.h"

namespace prxm2 {
namespace {

constexpr char kSquadEnd = '/';
constexpr char kPartEnd = '=';
constexpr char kNumberEnd = ',';
constexpr size_t kPartCount = 4;
constexpr size_t kTacticCount = 2;

/// Each number followed by ",", as the line writes them.
void AppendNumbers(std::string& line, const auto& numbers) {
    for (const int number : numbers)
        fmt::format_to(std::back_inserter(line), "{},", number);
}

/// The numbers of a part. Each ends in ",", so the last piece is empty.
std::optional<std::vector<int>> ReadNumbers(std::string_view part) {
    std::vector<std::string> pieces = Split(part, kNumberEnd);
    // "7,3," is whole, while "7,3" may have been cut off within a number and is refused.
    if (!pieces.back().empty())
        return std::nullopt;
    pieces.pop_back();
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        const auto number = TryParseInt(piece);
        // Refuses a number with blanks around it, whatever the parser itself would accept.
        if (!number || piece != Trim(piece))
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<StoredSquad> ReadSquad(std::string_view text) {
    const std::vector<std::string> parts = Split(text, kPartEnd);
    if (parts.size() != kPartCount)
        return std::nullopt;
    const auto players = ReadNumbers(parts[0]);
    const auto tactics = ReadNumbers(parts[1]);
    const auto roles = ReadNumbers(parts[2]);
    if (!players || players->size() % 2 != 0 || !tactics || tactics->size() != kTacticCount || !roles ||
        roles->size() != std::tuple_size_v<RoleHolders>)
        return std::nullopt;

    StoredSquad squad;
    std::set<int> ids;
    std::set<int> slots;
    for (size_t at = 0; at < players->size(); at += 2) {
        const int id = (*players)[at];
        const int slot = (*players)[at + 1];
        // `insert` reports a repeat, so a player listed twice or two players in one slot make the
        // squad invalid.
        if (slot < 0 || slot > kLastBenchSlot || !ids.insert(id).second || !slots.insert(slot).second)
            return std::nullopt;
        squad.players.emplace_back(id, slot);
    }
    squad.tactics = *tactics;
    // The size was checked above, so the copy fills the role array exactly.
    std::ranges::copy(*roles, squad.roles.begin());
    // A name never holds a ",", so one there ends it.
    squad.name = parts[3].substr(0, parts[3].find(kNumberEnd));
    return squad;
}

} // namespace

std::string WriteSquadLine(const std::vector<const sDataSquadItem*>& squads, int saved) {
    std::string line;
    for (const sDataSquadItem* squad : squads) {
        for (const auto& [id, slot] : squad->m_mPlayer) {
            // Players off the pitch and bench are left out. The reader refuses slots past the
            // bench, and the club's list supplies these players again.
            if (IsSquadSlot(slot))
                AppendNumbers(line, std::array{id, slot});
        }
        line += kPartEnd;
        AppendNumbers(line, squad->m_mTactics);
        line += kPartEnd;
        AppendNumbers(line, squad->m_mRole);
        line += kPartEnd;
        const std::string_view name = squad->m_szName.empty() ? std::string_view() : squad->m_szName.front();
        // A separator inside a name would change the number of pieces and make the line
        // unreadable, so "A/B" is stored as "AB".
        std::ranges::copy_if(name, std::back_inserter(line), [](char c) {
            return c != kSquadEnd && c != kPartEnd && c != '\n' && c != '\r';
        });
        line += kSquadEnd;
    }
    fmt::format_to(std::back_inserter(line), "{}{}{}", squads.size(), kSquadEnd, saved);
    return line;
}

std::optional<SquadLine> ReadSquadLine(std::string_view line, int maxCount) {
    const std::vector<std::string> pieces = Split(line, kSquadEnd);
    // The shortest valid line has one squad, the count and the saved number.
    if (pieces.size() < 3)
        return std::nullopt;
    const auto count = TryParseInt(pieces[pieces.size() - 2]);
    const auto saved = TryParseInt(pieces.back());
    // Two squads with the second saved end in "2/1", which makes four pieces, and 4 - 2 matches
    // the count. A line that has lost or gained a squad fails here.
    if (!count || *count < 1 || *count > maxCount || static_cast<size_t>(*count) != pieces.size() - 2 ||
        !saved || *saved < 0 || *saved >= *count)
        return std::nullopt;

    SquadLine read{.saved = *saved};
    for (int number = 0; number < *count; ++number) {
        auto squad = ReadSquad(pieces[number]);
        if (!squad)
            return std::nullopt;
        read.squads.push_back(std::move(*squad));
    }
    return read;
}

} // namespace prxm2
