#pragma once

// From a card's stats to the engine's abilities of 1 to 100. All of it is `float` arithmetic, on purpose:
// the values are truncated, so any other precision would give other abilities.

#include "live/teams/KZPLiveTeam.h"

namespace prxm2 {

enum class eKZPFootType { None, Left, Right, Both };

/// How a footballer of some natural position fares in a slot.
struct PositionFit {
    eFMT16Type iPosition = eFMT16Type::GK; ///< `GK` wherever he is not at home
    float multiplier = 1;
};

PositionFit TransPosition(eKZPPosition position, int slot);

/// What is left of his shot and cross in that slot: less on the side of his weaker foot.
float PreferredFoot(eKZPPosition position, eKZPFootType foot, int slot);

/// Fills in the abilities, position codes and shown group values of two sides that are otherwise built.
/// The best value among the starters becomes 100, and the weaker side is weakened further.
void MakeStat(std::array<sLiveTeam, 2>& sides);

} // namespace prxm2
