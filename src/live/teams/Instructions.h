#pragma once

#include "live/marshalling/EngineRecords.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// The grid cell of a formation slot. The bench shares the goalkeeper's. Throws DataError outside 0-32.
STRUCT_POSITION FormationCoordinates(int slot);

/// Where a player stands, how he plays under the team's two styles, and what he does at set pieces.
/// Throws DataError for a slot off the grid, and for personal tactics that are not 18 digits.
STRUCT_PLAYER_INSTRUCTION MakeInstructions(const CPlayer& card, int attack, int defense);

} // namespace prxm2
