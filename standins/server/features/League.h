#pragma once

#include "net/records/SeasonRecords.h"
#include "standins/server/features/Seasons.h"

namespace prxm2::server {

/// The computer's matches scheduled after `from` and up to `to`, both inside one season: each day, every
/// pair of the computer's clubs of a group meets once.
void PlayComputerLeague(World& world, Strengths& strengths, Timestamp from, Timestamp to);

/// Ranks every group, and gives each user's club that played in the season its record, its reward and the
/// mark for the season's end, and moves it up or down.
void CloseLeagueSeason(World& world, const Season& season);

/// Whether the club may start a match against the rival now: what the search refuses, a start refuses too.
bool MayStartLeagueMatch(World& world, int clubId, int rival);

/// The home screen's box.
CHomeNimbraLeagueInfo LeagueBox(World& world, int clubId);

} // namespace prxm2::server
