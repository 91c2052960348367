// The clubs that keep a lone user company. They have `is_computer` set. The 64 that the server starts with
// grow stronger with their ids; the league founds more as it opens groups.

#include "standins/server/features/ComputerClubs.h"

#include <fmt/core.h>

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Squads.h"

namespace prxm2::server {
namespace {

// clang-format off
constexpr std::string_view kTowns[] = {
    "Ashmoor", "Belcaro", "Cindral", "Dunmere", "Elvora", "Farrowby", "Galdana", "Hollin", "Istrel", "Jorvale",
    "Kelmar", "Lunaro", "Marwyn", "Nordhal", "Orsena", "Pellam", "Quarley", "Rivona", "Selkar", "Tormund",
    "Ulvenna", "Verrin", "Wexholm", "Yarrow", "Zantero", "Arvik", "Brenza", "Corvale", "Dravik", "Eskarn",
    "Fenwold", "Grevna", "Halcyra", "Irwold", "Jessaro", "Korvath", "Larnow", "Miravel", "Neskar", "Ostrela",
    "Pravona", "Quenby", "Rothmar", "Solvena", "Tarnby", "Umbrel", "Valdor", "Wyncott", "Yelmar", "Zorvia",
    "Amberly", "Bastra", "Calmora", "Derwold", "Estrava", "Falkmar", "Gorrin", "Hesvik", "Ilmara", "Junaro",
    "Kestwold", "Lorvik", "Montaro", "Nyborn"};
constexpr std::string_view kTitles[] = {"United", "City", "Rovers", "Athletic", "FC", "Wanderers", "Town"};
constexpr std::pair<std::string_view, std::string_view> kColors[] = {
    {"C8202F", "FDFEFF"}, {"1B4FB8", "FDFEFF"}, {"FFC222", "28292C"}, {"14814A", "FDFEFF"}, {"28292C", "FFC222"},
    {"6A2C91", "FDFEFF"}, {"FDFEFF", "C8202F"}, {"F07A1A", "28292C"}, {"5BB8EC", "14264D"}};
// clang-format on

constexpr int kFrames = 8;
constexpr int kSymbols = 24;

template <typename Options>
const auto& Pick(World& world, const Options& options) {
    if (std::empty(options))
        throw DataError("a game table is empty");
    return options[world.random.Range(0, static_cast<int>(std::size(options)))];
}

/// Three different kits, in the form of the club record.
std::string DrawKitCode(World& world) {
    const auto& kits = world.tables.m_mapUniform.Rows();
    const size_t first = &Pick(world, kits) - kits.data();
    std::string code;
    for (size_t place = 0; place < 3; ++place)
        code += std::to_string(100 + kits[(first + place) % kits.size()].iID);
    return code;
}

/// The founding clubs each take a town of their own; a later club draws a town and a title that no club
/// holds together, or failing that is numbered.
std::string NameFor(World& world, int place, bool isFounding) {
    if (isFounding)
        return fmt::format("{} {}", kTowns[place], Pick(world, kTitles));
    constexpr int kTries = 20;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto& town = Pick(world, kTowns);
        std::string name = fmt::format("{} {}", town, Pick(world, kTitles));
        if (FindClubByName(world, name) == 0)
            return name;
    }
    const int number = world.db.Int("SELECT count(*) FROM club WHERE is_computer") + 1;
    return fmt::format("{} {} {}", Pick(world, kTowns), Pick(world, kTitles), number);
}

int FoundClub(World& world, int place, bool isFounding) {
    constexpr int kCount = kFoundingComputerClubs;
    place = std::clamp(place, 0, kCount - 1);
    const std::string name = NameFor(world, place, isFounding);
    const int clubId = AddClub(world, name, Pick(world, world.tables.m_mapNationCode.Rows()).szCode);
    const auto& [background, foreground] = Pick(world, kColors);
    const int shape = 100'100 + 1000 * (place % kFrames) + world.random.Range(0, kSymbols);
    world.db.Run(
        "UPDATE club SET is_computer = 1, Emblem = ?, EmblemParam1 = ?, EmblemParam2 = ?, Uniform = ? WHERE ID = ?",
        {shape, background, foreground, DrawKitCode(world), clubId});
    // Squaring leaves most clubs within a beginner's reach.
    SignSquad(world, clubId, place % kDeckCount, 100 * place * place / (kCount * kCount));
    return clubId;
}

void FoundComputerClubs(World& world) {
    static_assert(std::size(kTowns) == kFoundingComputerClubs);
    if (world.db.Int("SELECT count(*) FROM club WHERE is_computer") > 0)
        return;
    for (int place = 0; place < kFoundingComputerClubs; ++place)
        FoundClub(world, place, true);
}

} // namespace

int FoundComputerClub(World& world, int place) {
    return FoundClub(world, place, false);
}

Feature ComputerClubsFeature() {
    return {.onStart = FoundComputerClubs};
}

} // namespace prxm2::server
