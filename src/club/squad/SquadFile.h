#pragma once

// The line of "Squad{club id}.inl": every preset in number order, each followed by "/", then the count and
// "/" and the number of the saved one. A preset is its players, tactics, roles and name, joined by "=":
//
//     1000001,0,1000002,26,=2,3,=1000001,0,0,0,0,0,0,0,0,=NoneName/1/0
//
// Only pitch and bench slots are written; a player who is not listed is in the reserve or at a camp.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "club/SquadEnums.h"

namespace prxm2 {

struct sDataSquadItem;

/// One preset as the file holds it.
struct StoredSquad {
    std::vector<std::pair<int, int>> players; ///< id and slot, in the order of the file
    std::vector<int> tactics;                 ///< attack, defence
    RoleHolders roles{};
    std::string name;
};

struct SquadLine {
    std::vector<StoredSquad> squads;
    int saved = 0;
};

/// The presets in number order. A name loses the characters that would end its part of the line.
std::string WriteSquadLine(const std::vector<const sDataSquadItem*>& squads, int saved);

/// Nothing unless the whole line reads: between 1 and `maxCount` presets, a saved one among them, two
/// tactics and nine roles each, and slots of the pitch and bench, none of them or of the players twice.
std::optional<SquadLine> ReadSquadLine(std::string_view line, int maxCount);

} // namespace prxm2
