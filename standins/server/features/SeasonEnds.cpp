// Time in the season modes: the computer's clubs play the matches that the time since the last call holds,
// and the first call of a new week closes the season before, ranks it and opens the next. A season that
// nobody saw from start to end is skipped.

#include "standins/server/features/League.h"
#include "standins/server/features/WorldRanking.h"

namespace prxm2::server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS season_clock (
        id INTEGER PRIMARY KEY CHECK (id = 1), played_to INT NOT NULL)
)";

void OpenSeasons(World& world, const Season& season) {
    OpenWorldRankingSeason(world, season);
}

void PlayBetween(World& world, Strengths& strengths, Timestamp from, Timestamp to) {
    if (to <= from)
        return;
    PlayComputerWorldRanking(world, strengths, from, to);
    PlayComputerLeague(world, strengths, from, to);
}

void CloseSeasons(World& world, const Season& season) {
    CloseWorldRankingSeason(world, season);
    CloseLeagueSeason(world, season);
}

/// The computer's clubs have played since the start of the week in which the server first ran.
void StartClock(World& world) {
    if (world.db.FirstRow("SELECT * FROM season_clock"))
        return;
    world.db.Run("INSERT INTO season_clock VALUES (1, ?)", {SeasonStartOf(world.now) - 1});
    OpenSeasons(world, SeasonAt(world.now));
}

void CatchUp(World& world, int) {
    Timestamp from = world.db.FirstRow("SELECT played_to FROM season_clock")->Int64("played_to");
    if (world.now <= from)
        return;
    Strengths strengths(world);
    for (;;) {
        const Timestamp nextSeason = SeasonStartOf(from + 1) + kWeek;
        if (world.now < nextSeason) {
            PlayBetween(world, strengths, from, world.now);
            break;
        }
        PlayBetween(world, strengths, from, nextSeason - 1);
        CloseSeasons(world, SeasonAt(nextSeason - 1));
        from = std::max(nextSeason, SeasonStartOf(world.now)) - 1;
        OpenSeasons(world, SeasonAt(from + 1));
    }
    world.db.Run("UPDATE season_clock SET played_to = ?", {world.now});
}

} // namespace

Feature SeasonEndsFeature() {
    return {.schema = kSchema, .onStart = StartClock, .onCatchUp = CatchUp};
}

} // namespace prxm2::server
