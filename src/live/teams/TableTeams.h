#pragma once

// The opponents that are built on the device, from the game's tables.

#include "club/KZPClubManager.h"

namespace prxm2 {

/// A national team's club id is its nation times this, plus its level.
constexpr int kNationIdFactor = 10000;

/// The formation slots of the starters in each of the twelve line-ups, by the national table's `iFMT`.
inline constexpr std::array<std::array<int, 11>, 12> m_aiFormation{{
    {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24},  // 4-4-2
    {0, 1, 2, 4, 5, 12, 14, 16, 22, 24, 20},  // 4-2-4
    {0, 1, 2, 4, 5, 12, 13, 14, 22, 23, 24},  // 4-3-3
    {0, 1, 2, 3, 4, 5, 12, 13, 14, 22, 24},   // 5-3-2
    {0, 2, 3, 4, 16, 12, 14, 20, 22, 23, 24}, // 3-4-3
    {0, 2, 3, 4, 16, 7, 18, 9, 20, 22, 24},   // 3-5-2
    {0, 1, 2, 4, 5, 16, 12, 8, 14, 20, 23},   // 4-5-1
    {0, 1, 2, 3, 4, 5, 16, 12, 14, 20, 23},   // 5-4-1
    {0, 1, 2, 4, 5, 11, 13, 15, 18, 22, 24},  // 4-3-1-2
    {0, 1, 2, 4, 5, 12, 14, 16, 18, 20, 23},  // 4-2-3-1
    {0, 2, 3, 4, 7, 8, 9, 16, 20, 22, 24},    // 3-3-2-2
    {0, 2, 4, 6, 8, 10, 13, 16, 20, 22, 24},  // 2-3-1-4
}};

/// The cards of the arcade stage with that id. A card's id is its place in the list.
Players CreateArcadeTeamByTable(int index);

/// The cards of the national team that the club's id names. There are none for a nation without a row.
Players CreateAMatchTeam(const CClubInfo& club);

} // namespace prxm2
