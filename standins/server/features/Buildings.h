#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The percent by which the club's training ground shortens a camp.
int CampTimeCut(World& world, int clubId);

/// What the club's sponsors' lounge adds to the SP of a win, in hundredths of a percent.
int WinSPRaise(World& world, int clubId);

} // namespace prxm2::server
