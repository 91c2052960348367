#pragma once

#include "net/records/TournamentRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

/// The home screen's row of each tournament, in their order, as the club sees it.
CHomeTournamentInfoList TournamentBoxes(World& world, int clubId);

} // namespace prxm2::server
