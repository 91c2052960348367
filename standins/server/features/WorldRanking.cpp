// The world ranking: a week of matches against opponents that the server chooses, for points that start at
// 1000 each season. Only the club that plays a match gains or loses by it.

#include "standins/server/features/WorldRanking.h"

#include <fmt/core.h>

#include "core/tables/BalanceTables.h"
#include "net/records/MatchRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Matches.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

// Computes points and ranks from the rows of season_match whenever they are asked for, so no
// running total has to be kept in step. Standings builds the season's table, and the search, the
// ranking lists, the home box and the season's close each take a filtered view of it. A club
// appears there only once it has a row in world_ranking_entry. A season runs from
// OpenWorldRankingSeason through the matches to CloseWorldRankingSeason, which saves the final
// figures in world_ranking_season, and the season history and the new season alarm read those
// saved rows. A match counts for its home club alone.
constexpr int kStartingPoints = 1000;
// Recorded matches and matches still under way are added together against this limit in
// RefusalToSearch.
constexpr int kMatchesADay = 15;
constexpr int kShownLeaders = 100;
constexpr int kShownNeighbours = 20;
constexpr int kOfferedOpponents = 5; ///< the nearest in points, of whom one is drawn
constexpr int kShownHistory = 20;
constexpr int kComputerMatchesADay[] = {4, 12}; ///< the fewest and the most

// The entry table decides who takes part, the joined table only adds the day for a user's club,
// and the season table holds final results written at the close. The primary keys allow one row
// for each club and season, which the INSERT OR IGNORE and INSERT OR REPLACE statements below
// depend on.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS world_ranking_entry (
        club INT REFERENCES club ON DELETE CASCADE, year INT, round INT, PRIMARY KEY (club, year, round));
    -- The day of the season on which a user's club joined; an entry without one joined on day 1.
    CREATE TABLE IF NOT EXISTS world_ranking_joined (
        club INT REFERENCES club ON DELETE CASCADE, year INT, round INT, day INT NOT NULL,
        PRIMARY KEY (club, year, round));
    CREATE TABLE IF NOT EXISTS world_ranking_season (
        club INT REFERENCES club ON DELETE CASCADE, Year INT, Round INT,
        Win INT, Draw INT, Lose INT, Point INT, Rank INT, PRIMARY KEY (club, Year, Round))
)";

/// Every club that joined the season, with its record, its points before day ?3 and its rank. A club that
/// has played nothing is not ranked. ?1 and ?2 are the season's year and round.
constexpr const char* kStandings = R"(
    WITH record AS (
        SELECT e.club AS ClubID, count(m.ID) AS played,
               coalesce(sum(m.home_score > m.away_score), 0) AS Win,
               coalesce(sum(m.home_score = m.away_score), 0) AS Draw,
               coalesce(sum(m.home_score < m.away_score), 0) AS Lose,
               coalesce(sum(m.home_score), 0) AS Goals, coalesce(sum(m.away_score), 0) AS Conceded,
               coalesce(sum(iif(m.day < ?3, 2 * (m.home_score > m.away_score) + (m.home_score = m.away_score) - (m.home_score < m.away_score), 0)), 0) AS earlier
        FROM world_ranking_entry e
        LEFT JOIN season_match m ON m.mode = 4 AND m.year = e.year AND m.round = e.round AND m.home = e.club
        WHERE e.year = ?1 AND e.round = ?2 GROUP BY e.club),
    points AS (
        SELECT *, 1000 + 10 * Win + 5 * Draw - 5 * Lose AS Point, 1000 + 5 * earlier AS PrevPoint FROM record)
    SELECT points.*, c.Name AS ClubName, c.Nation AS ClubNation, c.Emblem AS ClubEmblem,
           c.EmblemParam1 AS ClubEmblemParam1, c.EmblemParam2 AS ClubEmblemParam2,
           c.EmblemParam3 AS ClubEmblemParam3, c.is_computer,
           iif(played > 0, row_number() OVER (ORDER BY played > 0 DESC, Point DESC, Goals - Conceded DESC, Goals DESC, ClubID), 0) AS Rank
    FROM points JOIN club c ON c.ID = points.ClubID)";

// The filter is pasted behind the finished table, so ranks are worked out over the whole season
// before any row is dropped. It becomes SQL text and must therefore be fixed text, with its values
// passed in extra. A club with 3 wins, 1 draw and 2 losses has 1000 + 30 + 5 - 10 = 1025 points.
std::vector<Row> Standings(World& world, const Season& season, const std::string& filter = "",
                           SqlValues extra = {}) {
    // These three values take ?1 to ?3, so the placeholders of a filter must start at ?4, in the
    // order of extra.
    SqlValues values{season.year, season.round, season.day};
    values.insert(values.end(), extra.begin(), extra.end());
    return world.db.Rows(fmt::format("SELECT * FROM ({}) {}", kStandings, filter), values);
}

// Empty means that the club has not joined the season. A club that joined but has not played still
// gets a row, with 1000 points and rank 0.
std::optional<Row> OwnStanding(World& world, int clubId, const Season& season) {
    auto rows = Standings(world, season, "WHERE ClubID = ?4", {clubId});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Counts only matches recorded with the club at home, so being drawn as another club's opponent
// does not use up its day.
int MatchesToday(World& world, int clubId, const Season& season) {
    return world.db.Int(
        "SELECT count(*) FROM season_match WHERE mode = 4 AND year = ? AND round = ? AND day = ? AND home = ?",
        {season.year, season.round, season.day, clubId});
}

// Serves both the search for an opponent and the start of a match, so the two keep the same rules.
// The first reason that applies is returned, and an empty result means that the club may go on.
std::optional<Refusal> RefusalToSearch(World& world, int clubId) {
    if (IsSeasonTurning(world.now))
        return Refusal::WorldRankingMatchTeamInfo_ComingSoonNewSeason;
    const Season season = SeasonAt(world.now);
    if (!OwnStanding(world, clubId, season))
        return Refusal::WorldRankingMatchTeamInfo_CannotSearchMatchTeam;
    // A match under way counts, so that its report, held back, gives no match beyond the day's.
    const int started =
        MatchesToday(world, clubId, season) +
        OpenMatchesSince(world, clubId, kWorldRankingMode, Timestamp{DayOf(world.now)} * kDay);
    // With 13 matches recorded and 1 under way the sum is 14 and one more is allowed; with 2 under
    // way it is 15 and the search is refused.
    if (started >= kMatchesADay)
        return Refusal::WorldRankingMatchTeamInfo_WorldRankingMatchDayMaxOver;
    return std::nullopt;
}

/// Computer clubs of the season, nearest to the club's points first.
std::vector<int> NearestOpponents(World& world, int clubId, int count) {
    const Season season = SeasonAt(world.now);
    // A club without a standing is measured from the starting points. Equal distances are settled
    // by the lower ID: for a club at 1025, computer clubs at 1020 and 1030 are both 5 away, and
    // the one with the lower ID comes first.
    const auto own = OwnStanding(world, clubId, season);
    std::vector<int> opponents;
    for (const Row& row : Standings(
             world, season, "WHERE is_computer AND ClubID != ?4 ORDER BY abs(Point - ?5), ClubID LIMIT ?6",
             {clubId, own ? own->Int("Point") : kStartingPoints, count}))
        opponents.push_back(row.Int("ClubID"));
    return opponents;
}

Answer WorldRankingInfo(Call& call) {
    const Season season = SeasonAt(call.now);
    const auto own = OwnStanding(call, call.clubId, season);
    CWorldRankingInfo info;
    info.Set(CWorldRankingInfo::Field::Year, season.year);
    info.Set(CWorldRankingInfo::Field::Round, season.round);
    info.Set(CWorldRankingInfo::Field::Daily, season.day);
    info.Set(CWorldRankingInfo::Field::Off, IsSeasonTurning(call.now));
    info.Set(CWorldRankingInfo::Field::Join, own.has_value());
    // A club that has not joined is shown 0 points, not the 1000 that it would start with.
    info.Set(CWorldRankingInfo::Field::Point, own ? own->Int("Point") : 0);
    info.Set(CWorldRankingInfo::Field::DailyMatchCount, MatchesToday(call, call.clubId, season));

    // The points at the end of each day from the club's joining; today's are the points now.
    CWorldRankingDailyList days;
    if (own) {
        // The lower bound of 1 applies the schema's rule that an entry without a joining day
        // counts from day 1.
        const int joined = std::max(
            1, call.db.Int("SELECT day FROM world_ranking_joined WHERE club = ? AND year = ? AND round = ?",
                           {call.clubId, season.year, season.round}));
        int points = kStartingPoints;
        for (int day = joined; day <= season.day; ++day) {
            // The sum scores a win as 2, a draw as 1 and a loss as -1, and the factor 5 turns that
            // into the same 10, 5 and -5 as in kStandings; the two must change together. Two wins
            // and a loss on the first day give 5 * (4 - 1) = 15, so 1015. A day without matches
            // adds 0 and repeats the points of the day before.
            points += 5 * call.db.Int(R"(
                SELECT coalesce(sum(2 * (home_score > away_score) + (home_score = away_score) - (home_score < away_score)), 0)
                FROM season_match WHERE mode = 4 AND year = ? AND round = ? AND day = ? AND home = ?)",
                                      {season.year, season.round, day, call.clubId});
            auto row = std::make_shared<CWorldRankingDaily>();
            row->Set(CWorldRankingDaily::Field::Daily, day);
            row->Set(CWorldRankingDaily::Field::Point, points);
            days.rows.push_back(row);
        }
    }
    return Answer().With(info).With(days);
}

/// Joining again is no error, and keeps the day of the first joining.
Answer WorldRankingJoin(Call& call) {
    const Season season = SeasonAt(call.now);
    const SqlValues entry{call.clubId, season.year, season.round};
    // This early return is what keeps the first joining day, because the second insert below would
    // replace it. It also keeps the plain insert from breaking the primary key.
    if (call.db.Int("SELECT count(*) FROM world_ranking_entry WHERE club = ? AND year = ? AND round = ?",
                    entry) > 0)
        return {};
    call.db.Run("INSERT INTO world_ranking_entry VALUES (?, ?, ?)", entry);
    // Replacing lets a joining day that is present without an entry be overwritten instead of
    // failing the insert.
    call.db.Run("INSERT OR REPLACE INTO world_ranking_joined VALUES (?, ?, ?, ?)",
                {call.clubId, season.year, season.round, season.day});
    return {};
}

Answer WorldRankingMatchTeamInfo(Call& call) {
    // Checked before any opponent is looked for, and the refusal is passed on to the client as it
    // is.
    if (const auto refusal = RefusalToSearch(call, call.clubId))
        return *refusal;
    const auto opponents = NearestOpponents(call, call.clubId, kOfferedOpponents);
    if (opponents.empty())
        return Refusal::WorldRankingMatchTeamInfo_CannotSearchMatchTeam;
    // The upper bound is exclusive, so five offered clubs give an index from 0 to 4. The list may
    // be shorter than five but not empty here.
    const int opponent = opponents[call.random.Range(0, static_cast<int>(opponents.size()))];
    return Answer().With(LoadClub(call, opponent)).With(LoadPlayers(call, opponent));
}

/// The club's matches of this season, the latest first.
Answer WorldRankingHistory(Call& call) {
    // Matches with the same time are ordered by the later ID first, which keeps the order stable.
    // The join leaves out a match whose opponent has no row in club any more.
    const Season season = SeasonAt(call.now);
    return Answer().With(
        call.db.List<CMatchHistoryList>(R"(
        SELECT m.away AS MatchClubID, c.Name AS MatchClubName, home_score AS HomeScore, away_score AS AwayScore,
               strftime('%Y-%m-%d %H:%M:%S', time, 'unixepoch') AS MatchTime
        FROM season_match m JOIN club c ON c.ID = m.away
        WHERE mode = 4 AND year = ? AND round = ? AND home = ? ORDER BY time DESC, m.ID DESC LIMIT ?)",
                                        {season.year, season.round, call.clubId, kShownHistory}));
}

/// RankerType 1: the leaders, then the club's own row once more. RankerType 0: the clubs nearest the club
/// in points with the club itself, in no order, for the client sorts them.
Answer WorldRankingRankerList(Call& call) {
    const int type = call.Int("RankerType", 0, 1);
    const Season season = SeasonAt(call.now);
    const auto own = OwnStanding(call, call.clubId, season);
    std::vector<Row> rows;
    if (type == 1) {
        // Rank 0 marks a club that has not played, so it has to be shut out or it would sort ahead
        // of the first.
        rows = Standings(call, season, "WHERE Rank > 0 ORDER BY Rank LIMIT ?4", {kShownLeaders});
        // The own row is added even when the club is already among the leaders or has rank 0. A
        // club that has not joined gets the leaders alone.
        if (own)
            rows.push_back(*own);
    } else if (own) {
        // Many clubs may tie with the club, every one of them on Monday, so its own row is added apart.
        rows = Standings(call, season, "WHERE ClubID != ?4 ORDER BY abs(Point - ?5), ClubID LIMIT ?6",
                         {call.clubId, own->Int("Point"), kShownNeighbours});
        // The neighbours query leaves the club out, so this adds it exactly once, for at most 21
        // rows in all.
        rows.push_back(*own);
    }
    CWorldRankingRankerList list;
    for (const Row& row : rows)
        list.rows.push_back(std::make_shared<CWorldRankingRanker>(row.As<CWorldRankingRanker>()));
    return Answer().With(list);
}

// Reads the saved results, so a season appears here only after CloseWorldRankingSeason has written
// it, and only if the club played in it.
Answer WorldRankingSeasonHistory(Call& call) {
    return Answer().With(call.db.List<CWorldRankingSeasonHistoryList>(
        "SELECT * FROM world_ranking_season WHERE club = ? ORDER BY Year DESC, Round DESC", {call.clubId}));
}

/// The record of the club's last season, while it is still to be shown.
Answer WorldRankingNewSeasonAlarm(Call& call) {
    const auto last = call.db.FirstRow(
        "SELECT * FROM world_ranking_season WHERE club = ? ORDER BY Year DESC, Round DESC LIMIT 1",
        {call.clubId});
    if (!last)
        return Refusal::WorldRankingNewSeasonAlarm_IsNotExistSeason;
    // Asks about the same alarm that CloseWorldRankingSeason raises when it saves this record.
    if (!IsSeasonRecordDue(call, call.clubId, eKZPMSGClubAlarm::WorldRankingNewSeason, *last))
        return Refusal::WorldRankingNewSeasonAlarm_IsNotMadeNewSeason;
    CWorldRankingNewSeason record;
    record.Set(CWorldRankingNewSeason::Field::SeasonYear, last->Int("Year"));
    record.Set(CWorldRankingNewSeason::Field::SeasonRound, last->Int("Round"));
    record.Set(CWorldRankingNewSeason::Field::SeasonPoint, last->Int("Point"));
    record.Set(CWorldRankingNewSeason::Field::SeasonRank, last->Int("Rank"));
    return Answer().With(record).WithParam(0);
}

/// The table's row of a rank: the first threshold that the rank reaches, counted from the worst.
const sDataWorldRanking* RewardOf(World& world, int rank) {
    // The thresholds have to run from the highest rank number to the lowest, since the first one
    // reached wins, while the table's rows run the other way. With thresholds of, say, 101, 11 and
    // 1, rank 50 misses 101 and reaches 11 at index 1, which gives row 3 - 1 - 1 = 1. A rank below
    // every threshold, or a row beyond the table's end, gives no reward.
    const auto& thresholds = KZPGlobal::m_worldrankingReward;
    const auto& rows = world.tables.m_listWorldRanking;
    for (size_t index = 0; index < thresholds.size(); ++index) {
        const size_t row = thresholds.size() - 1 - index;
        if (rank >= thresholds[index])
            return row < rows.size() ? &rows[row] : nullptr;
    }
    return nullptr;
}

} // namespace

// Runs the checks anew at the current time, so an earlier search that succeeded does not by itself
// permit the start.
bool MayStartWorldRankingMatch(World& world, int clubId) {
    return !RefusalToSearch(world, clubId).has_value();
}

// Entries that already exist are ignored, so a repeated call changes nothing for them. It has to
// come before PlayComputerWorldRanking, which takes its clubs from these entries.
void OpenWorldRankingSeason(World& world, const Season& season) {
    world.db.Run("INSERT OR IGNORE INTO world_ranking_entry SELECT ID, ?, ? FROM club WHERE is_computer",
                 {season.year, season.round});
}

// The schedule comes from Mix over club, day and match number, not from world.random. As long as
// Mix gives the same value for the same arguments, a span of time can be played in several calls
// and each one finds the same schedule.
void PlayComputerWorldRanking(World& world, Strengths& strengths, Timestamp from, Timestamp to) {
    const Season season = SeasonAt(to);
    std::vector<int> clubs;
    // The opponent is picked by its index in this list, so the fixed order is needed for the same
    // pick to mean the same club.
    for (const Row& row : world.db.Rows(R"(
            SELECT club FROM world_ranking_entry JOIN club ON club.ID = club
            WHERE is_computer AND year = ? AND round = ? ORDER BY club)",
                                        {season.year, season.round}))
        clubs.push_back(row.Int("club"));
    // With a single club, the step to the next index below would come back to the club itself.
    if (clubs.size() < 2)
        return;
    const auto [fewest, most] = kComputerMatchesADay;
    for (int day = DayOf(from); day <= DayOf(to); ++day) {
        for (const int club : clubs) {
            // The remainder is 0 to 8, so a club plays 4 to 12 matches a day; a remainder of 5
            // gives 9.
            const int count = fewest + static_cast<int>(Mix(club, day) % (most - fewest + 1));
            for (int match = 0; match < count; ++match) {
                // Spreads the matches evenly over the day and then shifts each by less than an
                // hour. With 5 matches they start from 4:00, 8:00 and so on to 20:00. With 12, the
                // last starts from about 22:09, so even the shift keeps it inside its day.
                const Timestamp time = Timestamp{day} * kDay + (match + 1) * kDay / (count + 1) +
                                       static_cast<Timestamp>(Mix(club, day, match) % kHour);
                // Whole days are walked, so matches outside the span are dropped here. Leaving out
                // from and including to means that calls which meet at a moment play a match at
                // that moment once.
                if (time <= from || time > to)
                    continue;
                // The arguments are in a different order from those used for the time, so that the
                // opponent is not tied to the shift. A club that draws itself takes the next one,
                // and the last index wraps to 0.
                size_t pick = Mix(day, club, match + 1) % clubs.size();
                if (clubs[pick] == club)
                    pick = (pick + 1) % clubs.size();
                const int opponent = clubs[pick];
                // The club is stored as the home side, so the result changes its own points and
                // leaves the opponent's as they were.
                RecordSeasonMatch(world, kWorldRankingMode, time, club, opponent,
                                  strengths.Play(club, opponent));
            }
        }
    }
}

// Meant to be called once for each season. A second call would keep the saved record but would go
// through the rewards and the alarm again.
void CloseWorldRankingSeason(World& world, const Season& season) {
    // The day affects only PrevPoint, and one past the last day lets it take in the whole season.
    // Wins, points and ranks do not depend on it.
    const Season last{season.year, season.round, kSeasonDays + 1};
    // Computer clubs are left out only after ranking, so a user's club is rewarded for its place
    // among all clubs, not among users alone.
    for (const Row& row : Standings(world, last, "WHERE NOT is_computer AND Rank > 0")) {
        const int clubId = row.Int("ClubID");
        world.db.Run("INSERT OR IGNORE INTO world_ranking_season VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {clubId, season.year, season.round, row.Int("Win"), row.Int("Draw"), row.Int("Lose"),
                      row.Int("Point"), row.Int("Rank")});
        // Without a matching reward row the club still keeps its record and gets the alarm.
        if (const sDataWorldRanking* reward = RewardOf(world, row.Int("Rank"))) {
            GrantTableReward(world, clubId, reward->szKeyReward1, reward->szKeyReward1Count);
            GrantTableReward(world, clubId, reward->szKeyReward2, reward->szKeyReward2Count);
        }
        RaiseAlarm(world, clubId, eKZPMSGClubAlarm::WorldRankingNewSeason);
    }
    // Clears the season's counters of all players, whether or not their club took part. It has to
    // run before the new season adds to them, or those additions would be lost.
    world.db.Run(R"(UPDATE player SET WorldRankingSeasonMatch = 0, WorldRankingSeasonGoal = 0,
                    WorldRankingSeasonAssist = 0)");
}

CHomeWorldRankingInfo WorldRankingBox(World& world, int clubId) {
    const Season season = SeasonAt(world.now);
    using Field = CHomeWorldRankingInfo::Field;
    CHomeWorldRankingInfo box;
    box.Set(Field::Year, season.year);
    box.Set(Field::Round, season.round);
    box.Set(Field::Off, IsSeasonTurning(world.now));
    const auto own = OwnStanding(world, clubId, season);
    box.Set(Field::Join, own.has_value());
    if (own) {
        // The field names double as column names of kStandings, so renaming either side alone
        // breaks the lookup. For a club that has not joined, these fields stay unset.
        for (const Field field :
             {Field::Win, Field::Draw, Field::Lose, Field::Point, Field::PrevPoint, Field::Rank})
            box.Set(field, own->Int(EnumName(field)));
    }
    // Matches under way are not included here, so this number can be lower than the one that
    // RefusalToSearch holds against the day's limit.
    box.Set(Field::MatchCount, MatchesToday(world, clubId, season));
    return box;
}

// The schema creates only the three world ranking tables, while the queries also rely on
// season_match, club and player being there.
Feature WorldRankingFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::WorldRankingInfo, WorldRankingInfo},
                      {eKZPMessage::WorldRankingJoin, WorldRankingJoin},
                      {eKZPMessage::WorldRankingMatchTeamInfo, WorldRankingMatchTeamInfo},
                      {eKZPMessage::WorldRankingHistory, WorldRankingHistory},
                      {eKZPMessage::WorldRankingRankerList, WorldRankingRankerList},
                      {eKZPMessage::WorldRankingSeasonHistory, WorldRankingSeasonHistory},
                      {eKZPMessage::WorldRankingNewSeasonAlarm, WorldRankingNewSeasonAlarm}}};
}

} // namespace prxm2::server
