// What the world ranking and the league share: the week of a season and the record of their matches.

#include "standins/server/features/Seasons.h"

#include "engine/base/Strings.h"
#include "standins/server/features/Inventory.h"

namespace prxm2::server {
namespace {

// Turns timestamps into season weeks, stores season matches and holds helpers for catch-up play
// and rewards. SeasonAt gives year, round and day, and SeasonStartOf turns those back into a
// moment, on which the turning check and the record check both build. A match is filed by its
// start time, not by the time of recording.
constexpr int kTurningMinutes = 10;

// Goals of a give-up count as they stand: 0 : 15 is a loss like any other.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS season_match (
        ID INTEGER PRIMARY KEY, mode INT NOT NULL, year INT NOT NULL, round INT NOT NULL, day INT NOT NULL,
        time INT NOT NULL, home INT REFERENCES club ON DELETE CASCADE, away INT REFERENCES club ON DELETE CASCADE,
        home_score INT NOT NULL, away_score INT NOT NULL);
    CREATE INDEX IF NOT EXISTS season_match_by_home ON season_match (mode, year, round, home);
    CREATE INDEX IF NOT EXISTS season_match_by_away ON season_match (mode, year, round, away)
)";

} // namespace

// Season days count from 1, so a time on day 3 goes back 3 - 1 = 2 days. The cast comes first so
// that the multiplication is done in Timestamp.
Timestamp SeasonStartOf(Timestamp time) {
    return static_cast<Timestamp>(DayOf(time) - (SeasonAt(time).day - 1)) * kDay;
}

// The bound is inclusive: 23:50:00 on the last day is already turning.
bool IsSeasonTurning(Timestamp time) {
    return time >= SeasonStartOf(time) + kWeek - kTurningMinutes * kMinute;
}

void RecordSeasonMatch(World& world, int mode, Timestamp startedAt, int home, int away, Score score) {
    const Season season = SeasonAt(startedAt);
    world.db.Run(
        R"(
        INSERT INTO season_match (mode, year, round, day, time, home, away, home_score, away_score)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {mode, season.year, season.round, season.day, startedAt, home, away, score.home, score.away});
}

bool IsSeasonRecordDue(World& world, int clubId, eKZPMSGClubAlarm alarm, const Row& latest) {
    const bool isRaised = world.db.Int("SELECT count(*) FROM alarm WHERE club = ? AND position = ?",
                                       {clubId, static_cast<int>(alarm)}) > 0;
    // The moment just before this season's start lies in the previous one, so a change of year
    // needs no case of its own.
    const Season previous = SeasonAt(SeasonStartOf(world.now) - 1);
    return isRaised || (latest.Int("Year") == previous.year && latest.Int("Round") == previous.round);
}

// If either text is not a number, nothing is granted and no error is raised.
void GrantTableReward(World& world, int clubId, std::string_view key, std::string_view count) {
    const auto item = TryParseInt(key);
    const auto amount = TryParseInt(count);
    if (item && amount && *amount > 0)
        Grant(world, clubId, *item, *amount);
}

Score Strengths::Play(int home, int away) {
    return PlayByStrength(m_world.random, Of(home), Of(away));
}

// The 0 only holds the place until a new club's strength is worked out. A later change of strength
// is not seen by the same object.
int Strengths::Of(int clubId) {
    const auto [place, isNew] = m_strengths.try_emplace(clubId, 0);
    if (isNew)
        place->second = ClubStrength(m_world, clubId);
    return place->second;
}

// The offsets let a zero argument still count, and the differing factors make the order of
// arguments matter. Unsigned overflow simply wraps.
std::uint64_t Mix(std::uint64_t first, std::uint64_t second, std::uint64_t third) {
    std::uint64_t value = first * 0x9E3779B97F4A7C15ULL ^
                          (second + 0x632BE59BD9B4E019ULL) * 0xBF58476D1CE4E5B9ULL ^
                          (third + 0x85EBCA77C2B2AE63ULL) * 0x94D049BB133111EBULL;
    value ^= value >> 31;
    value *= 0xD6E8FEB86659FD93ULL;
    return value ^ (value >> 32);
}

Feature SeasonMatchesFeature() {
    return {.schema = kSchema};
}

} // namespace prxm2::server
