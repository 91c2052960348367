#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// A national team's club id: its nation x 10000 + its level - 1.
constexpr int kNationalTeamKey = 10'000;

/// Refuses the call unless the club holds a ticket of the team's nation and has cleared the levels below the
/// team's, and then takes the ticket: a match against a national team costs one when it starts.
void TakeNationalTeamTicket(World& world, int clubId, int teamId);

/// A win adds bonus experience, and clears the team's level when it is the nation's next.
void WinNationalTeam(World& world, int clubId, int teamId);

} // namespace prxm2::server
