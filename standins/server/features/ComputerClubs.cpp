// The clubs that keep a lone user company. They have `is_computer` set, and grow stronger with their ids.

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

void FoundComputerClubs(World& world) {
    if (world.db.Int("SELECT count(*) FROM club WHERE is_computer") > 0)
        return;
    constexpr int kCount = std::size(kTowns);
    for (int index = 0; index < kCount; ++index) {
        const std::string name = fmt::format("{} {}", kTowns[index], Pick(world, kTitles));
        const int clubId = AddClub(world, name, Pick(world, world.tables.m_mapNationCode.Rows()).szCode);
        const auto& [background, foreground] = Pick(world, kColors);
        const int shape = 100'100 + 1000 * (index % kFrames) + world.random.Range(0, kSymbols);
        world.db.Run(
            "UPDATE club SET is_computer = 1, Emblem = ?, EmblemParam1 = ?, EmblemParam2 = ?, Uniform = ? WHERE ID = ?",
            {shape, background, foreground, DrawKitCode(world), clubId});
        // Squaring leaves most clubs within a beginner's reach.
        SignSquad(world, clubId, index % kDeckCount, 100 * index * index / (kCount * kCount));
    }
}

} // namespace

Feature ComputerClubsFeature() {
    return {.onStart = FoundComputerClubs};
}

} // namespace prxm2::server
