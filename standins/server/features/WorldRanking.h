#pragma once

#include "net/records/SeasonRecords.h"
#include "standins/server/features/Seasons.h"

namespace prxm2::server {

/// The computer's clubs join each season as it opens; a user's club joins by its own request.
void OpenWorldRankingSeason(World& world, const Season& season);

/// The computer's matches scheduled after `from` and up to `to`, both inside one season.
void PlayComputerWorldRanking(World& world, Strengths& strengths, Timestamp from, Timestamp to);

/// Ranks the season, and gives each user's club that played in it its record, its reward and the mark for
/// the season's end.
void CloseWorldRankingSeason(World& world, const Season& season);

/// Whether the club may start a match now: what the search for an opponent refuses, a start refuses too.
bool MayStartWorldRankingMatch(World& world, int clubId);

/// The home screen's box.
CHomeWorldRankingInfo WorldRankingBox(World& world, int clubId);

} // namespace prxm2::server
