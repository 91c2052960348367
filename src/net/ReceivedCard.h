#pragma once

#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// Fills `card` to show a player who has just been received, and has no id of his own yet. A licence that
/// the player table lacks leaves the card as it is.
void SetPlayerData(CPlayer& card, int nClubID, std::string_view nClubName, const CReceiveItem& cReceiveItem);

} // namespace prxm2
