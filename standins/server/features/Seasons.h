#pragma once

#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"
#include "standins/server/Feature.h"
#include "standins/server/features/ComputerMatches.h"

namespace prxm2::server {

constexpr int kSeasonDays = 7;
constexpr int kWeek = kSeasonDays * kDay;

/// The season modes' matches are kept under their match type.
constexpr int kWorldRankingMode = static_cast<int>(eKZPMatchType::WorldRanking);
constexpr int kLeagueMode = static_cast<int>(eKZPMatchType::NimbraLeague);

/// Monday 00:00 of the season that holds that moment.
Timestamp SeasonStartOf(Timestamp time);

/// In the last minutes of a season no match may start, so that every match ends inside its season.
bool IsSeasonTurning(Timestamp time);

/// Keeps a finished match of a season mode, the user's or the computer's, in the season and day when it
/// started. The home club is the one that played it; a league match counts for both clubs.
void RecordSeasonMatch(World& world, int mode, Timestamp startedAt, int home, int away, Score score);

/// Whether the club's record of its latest season is still to be shown: its mark for the season's end is
/// up, or that season is the one just ended. A mark raised before a week that the club missed stays up, so
/// the record is shown however late the club comes back.
bool IsSeasonRecordDue(World& world, int clubId, eKZPMSGClubAlarm alarm, const Row& latest);

/// A reward of the season tables: an item or a currency of the key, unless its count is "0".
void GrantTableReward(World& world, int clubId, std::string_view key, std::string_view count);

/// Strengths looked up once each, for the many matches of a catch-up.
class Strengths {
public:
    explicit Strengths(World& world) : m_world(world) {}
    Score Play(int home, int away);

private:
    int Of(int clubId);

    World& m_world;
    std::unordered_map<int, int> m_strengths;
};

/// A number that the same arguments always give, so that a catch-up that is refused and comes again plays
/// the same schedule.
std::uint64_t Mix(std::uint64_t first, std::uint64_t second, std::uint64_t third = 0);

} // namespace prxm2::server
