#pragma once

#include "net/records/ClubRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

/// Puts a mark on the club's home screen, which stays until the client clears it.
void RaiseAlarm(World& world, int clubId, eKZPMSGClubAlarm alarm);
void ClearAlarm(World& world, int clubId, eKZPMSGClubAlarm alarm);

} // namespace prxm2::server
