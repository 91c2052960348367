// The league: groups of nine in seven leagues, league 6 the world league and league 7 the master league.
// Every day a club may meet each rival of its group once, eight matches in all, for 3 points a win, 2 a draw
// and 1 a loss. The computer's clubs keep their places, eight to a group from the weakest in league 1 up to
// the strongest in league 7, and each user's club takes a free place.

#include "standins/server/features/League.h"

#include <fmt/core.h>

#include "core/tables/BalanceTables.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/ComputerClubs.h"
#include "standins/server/features/Matches.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kGroupSize = 9;
// A club never meets itself, so nine clubs leave eight rivals, and one match against each uses up
// the day.
constexpr int kMatchesADay = kGroupSize - 1;
constexpr int kLeagues = 7;
// The same 10 stands as a literal in kTable, so the two must change together. It lies past
// kGroupSize, so clubs without a match sort behind all ranked ones, and GrantReward pays nothing
// for it.
constexpr int kUnranked = 10;

/// The groups of the founding computer clubs, from the weakest.
constexpr std::pair<int, int> kComputerGroups[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                   {5, 1}, {6, 1}, {6, 2}, {7, 1}};
// One less than kGroupSize: a group filled by the computer keeps exactly one place for a user's
// club.
constexpr int kComputerClubsAGroup = 8;

// The key of league_place holds a club to one group at a time. The key of league_season allows one
// record per club and season, on which the INSERT OR IGNORE in CloseLeagueSeason relies.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS league_place (
        club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, LeagueID INT NOT NULL, GroupID INT NOT NULL);
    CREATE TABLE IF NOT EXISTS league_season (
        club INT REFERENCES club ON DELETE CASCADE, Year INT, Round INT, LeagueID INT, GroupID INT,
        Win INT, Draw INT, Lose INT, Rank INT, PRIMARY KEY (club, Year, Round))
)";

/// The clubs of group ?2 of league ?1 with their record up to day ?5 of the season of year ?3, round ?4,
/// best first. A club that has played nothing has rank 10.
constexpr const char* kTable = R"(
    WITH members AS (SELECT club FROM league_place WHERE LeagueID = ?1 AND GroupID = ?2),
    games AS (
        SELECT home AS club, home_score AS scored, away_score AS let FROM season_match
        WHERE mode = 5 AND year = ?3 AND round = ?4 AND day <= ?5
        UNION ALL
        SELECT away, away_score, home_score FROM season_match WHERE mode = 5 AND year = ?3 AND round = ?4 AND day <= ?5),
    record AS (
        SELECT members.club AS ClubID, count(g.club) AS played,
               coalesce(sum(scored > let), 0) AS Win, coalesce(sum(scored = let), 0) AS Draw,
               coalesce(sum(scored < let), 0) AS Lose, coalesce(sum(scored), 0) AS Goals,
               coalesce(sum(let), 0) AS Conceded
        FROM members LEFT JOIN games g ON g.club = members.club GROUP BY members.club),
    ranked AS (
        SELECT record.*, 3 * Win + 2 * Draw + Lose AS points, c.Name AS ClubName, c.Nation AS ClubNation,
               c.Emblem AS ClubEmblem, c.EmblemParam1 AS ClubEmblemParam1, c.EmblemParam2 AS ClubEmblemParam2,
               c.EmblemParam3 AS ClubEmblemParam3, c.is_computer,
               iif(played > 0, row_number() OVER (ORDER BY played > 0 DESC, 3 * Win + 2 * Draw + Lose DESC, Goals - Conceded DESC, Goals DESC, record.ClubID), 10) AS Rank
        FROM record JOIN club c ON c.ID = record.ClubID)
    SELECT * FROM ranked ORDER BY Rank, ClubID)";

struct Place {
    int league = 0;
    int group = 0;
};

// Each match enters the table twice, once from either side, so home and away results count alike.
// 5 wins, 2 draws and 1 loss make 3 * 5 + 2 * 2 + 1 = 20 points. Equal points are split by goal
// difference, then goals, then the lower club ID, so no two clubs that have played share a rank.
std::vector<Row> Table(World& world, Place place, const Season& season, int upToDay) {
    return world.db.Rows(kTable, {place.league, place.group, season.year, season.round, upToDay});
}

/// A new group of the league, filled with computer clubs as strong as the league's own, so that a club that
/// takes its free place has a full table of rivals. Gives its number.
int OpenGroup(World& world, int league) {
    // A league without any rows gives 0 here, so its first group gets number 1, as in
    // kComputerGroups.
    const int group =
        1 + world.db.Int("SELECT coalesce(max(GroupID), 0) FROM league_place WHERE LeagueID = ?", {league});
    // The position of the league's first founding group decides the strength of the new clubs.
    // League 6 is found at index 5, the first of its two groups, so the new clubs are founded with
    // the numbers 5 * 8 = 40 to 47. The limit below keeps the index inside the array even for a
    // league that is not listed.
    const auto* const first = std::ranges::find(kComputerGroups, league, &std::pair<int, int>::first);
    const int strongest = static_cast<int>(std::size(kComputerGroups)) - 1;
    const int founding = std::min(static_cast<int>(first - std::begin(kComputerGroups)), strongest);
    for (int member = 0; member < kComputerClubsAGroup; ++member) {
        const int clubId = FoundComputerClub(world, founding * kComputerClubsAGroup + member);
        world.db.Run("INSERT INTO league_place VALUES (?, ?, ?)", {clubId, league, group});
    }
    return group;
}

/// The first group of the league with a free place, or a new one.
void TakeFreePlace(World& world, int clubId, int league) {
    // A group with 8 rows is free and one with 9 is not. Group numbers start at 1, so 0 can stand
    // for "none free". Only groups that still have a member are seen at all.
    int group = world.db.Int(R"(
        SELECT coalesce(min(GroupID), 0)
        FROM (SELECT GroupID FROM league_place WHERE LeagueID = ? GROUP BY GroupID HAVING count(*) < ?))",
                             {league, kGroupSize});
    if (group == 0)
        group = OpenGroup(world, league);
    // OR REPLACE moves a club that already has a row, where a plain INSERT would fail on the
    // primary key.
    world.db.Run("INSERT OR REPLACE INTO league_place VALUES (?, ?, ?)", {clubId, league, group});
}

/// A club made before the league was kept takes its place late.
Place PlaceOf(World& world, int clubId) {
    // Reading a place can write one: a club without a row is put into league 1, which may even
    // found a whole group of computer clubs. The second read picks up the group that TakeFreePlace
    // chose.
    auto row = world.db.FirstRow("SELECT * FROM league_place WHERE club = ?", {clubId});
    if (!row) {
        TakeFreePlace(world, clubId, 1);
        row = world.db.FirstRow("SELECT * FROM league_place WHERE club = ?", {clubId});
    }
    return {row->Int("LeagueID"), row->Int("GroupID")};
}

void PlaceComputerClubs(World& world) {
    // This runs at every start, so one placed computer club is taken to mean that the work is
    // done. It has to come before the first user's club is placed: TakeFreePlace would find the
    // league empty and open a group with new computer clubs, and the founding ones would then stay
    // without a place.
    if (world.db.Int("SELECT count(*) FROM league_place JOIN club ON club.ID = club WHERE is_computer") > 0)
        return;
    // The order by ID is what ties clubs to leagues: the first eight go to league 1, the next
    // eight to league 2.
    const auto clubs = world.db.Rows("SELECT ID FROM club WHERE is_computer ORDER BY ID");
    for (size_t index = 0; index < clubs.size(); ++index) {
        // Index 7 still gives {1, 1}, index 8 gives {2, 1} and index 48 gives {6, 2}. The limit
        // keeps an index of 64 or more on the last pair instead of reading past the array.
        const auto& [league, group] =
            kComputerGroups[std::min(index / kComputerClubsAGroup, std::size(kComputerGroups) - 1)];
        world.db.Run("INSERT INTO league_place VALUES (?, ?, ?)", {clubs[index].Int("ID"), league, group});
    }
}

void PlaceNewClub(World& world, int clubId) {
    TakeFreePlace(world, clubId, 1);
}

// Only matches with the club at home count. Being met by a rival as the away side uses up none of
// its eight, although Table counts that result for both.
int MatchesToday(World& world, int clubId, const Season& season) {
    return world.db.Int(
        "SELECT count(*) FROM season_match WHERE mode = 5 AND year = ? AND round = ? AND day = ? AND home = ?",
        {season.year, season.round, season.day, clubId});
}

/// The club's match against the rival on that day: 2 won, 3 drawn, 4 lost; else 1 while it may still be
/// played today, or 0.
int MatchState(World& world, int clubId, int rival, const Season& season, int day, bool isOwnGroup) {
    // Like MatchesToday, this looks only at the meeting with the club at home, so the rival's own
    // match against it leaves this one open. Should there be several on the day, the earliest row
    // decides.
    const auto match = world.db.FirstRow(R"(
        SELECT home_score, away_score FROM season_match
        WHERE mode = 5 AND year = ? AND round = ? AND day = ? AND home = ? AND away = ? ORDER BY ID LIMIT 1)",
                                         {season.year, season.round, day, clubId, rival});
    if (match) {
        const int home = match->Int("home_score");
        const int away = match->Int("away_score");
        return home > away ? 2 : home == away ? 3 : 4;
    }
    // All four conditions must hold for a match to be offered. The count stands last, so the query
    // is spared for past days and other groups.
    const bool isOpen = isOwnGroup && day == season.day && !IsSeasonTurning(world.now) &&
                        MatchesToday(world, clubId, season) < kMatchesADay;
    return isOpen ? 1 : 0;
}

CNimbraLeagueClubList ClubList(World& world, int clubId, Place place, int day) {
    const Season season = SeasonAt(world.now);
    // Matches are offered only in the club's own group. In any other table the flag keeps a rival
    // without a result at 0 instead of 1.
    const bool isOwnGroup = [&] {
        const Place own = PlaceOf(world, clubId);
        return own.league == place.league && own.group == place.group;
    }();
    CNimbraLeagueClubList list;
    for (const Row& row : Table(world, place, season, day)) {
        auto club = std::make_shared<CNimbraLeagueClub>(row.As<CNimbraLeagueClub>());
        const int rival = row.Int("ClubID");
        // The table query has no match state, so it is set here for each row; the club's own row
        // always gets 0.
        club->Set(CNimbraLeagueClub::Field::MatchState,
                  rival == clubId ? 0 : MatchState(world, clubId, rival, season, day, isOwnGroup));
        list.rows.push_back(club);
    }
    return list;
}

// The one set of rules for a league meeting, used both when the rival's team is asked for and by
// MayStartLeagueMatch, so the two cannot disagree. An empty result means that the match may be
// played.
std::optional<Refusal> RefusalToMeet(World& world, int clubId, int rival) {
    if (IsSeasonTurning(world.now))
        return Refusal::NimbraLeagueMatchTeamInfo_ComingSoonNewSeason;
    const Place own = PlaceOf(world, clubId);
    // An ID that belongs to no club has no place either, so it is refused here like a club of
    // another group.
    const bool isRival = rival != clubId && world.db.Int(R"(
        SELECT count(*) FROM league_place WHERE club = ? AND LeagueID = ? AND GroupID = ?)",
                                                         {rival, own.league, own.group}) > 0;
    if (!isRival)
        return Refusal::NimbraLeagueMatchTeamInfo_IsNotSameNimbraLeague;
    // A rival met today counts as today's match against it, and so does a match under way, so that its
    // report, held back, gives no second meeting and no match beyond the day's.
    const Season season = SeasonAt(world.now);
    // The first moment of today, for matches under way, which are looked up by time. Recorded
    // matches are looked up by season.day, which counts from the start of the season.
    const Timestamp today = Timestamp{DayOf(world.now)} * kDay;
    // The group was checked above, hence the true. Reported and open matches are added up: with 6
    // reported and 2 under way the sum is 8, and a further rival is refused although MatchState
    // alone would still allow it.
    if (MatchState(world, clubId, rival, season, season.day, true) != 1 ||
        OpenMatchesSince(world, clubId, kLeagueMode, today, rival) > 0 ||
        MatchesToday(world, clubId, season) + OpenMatchesSince(world, clubId, kLeagueMode, today) >=
            kMatchesADay)
        return Refusal::NimbraLeagueMatchTeamInfo_NimbraLeagueMatchDayMaxOver;
    return std::nullopt;
}

Answer NimbraLeagueInfo(Call& call) {
    const Season season = SeasonAt(call.now);
    const Place place = PlaceOf(call, call.clubId);
    using Field = CNimbraLeagueInfo::Field;
    CNimbraLeagueInfo info;
    info.Set(Field::Year, season.year);
    info.Set(Field::Round, season.round);
    info.Set(Field::Daily, season.day);
    info.Set(Field::Off, IsSeasonTurning(call.now));
    info.Set(Field::LeagueID, place.league);
    info.Set(Field::GroupID, place.group);
    info.Set(Field::DailyMatchCount, MatchesToday(call, call.clubId, SeasonAt(call.now)));
    return Answer().With(info);
}

/// Any group's table on a day of this season so far. A screen left open over the week's turn asks for a day
/// that the new season has not reached: it gets today's.
Answer NimbraLeagueClubList(Call& call) {
    // The group number has no upper bound here; a group that does not exist simply gives an empty
    // list.
    const Place place{call.Int("LeagueID", 1, kLeagues), call.Int("GroupID", 1)};
    // A request for day 6 on day 2 of the season is answered with the table of day 2.
    const int day = std::min(call.Int("Daily", 1, kSeasonDays), SeasonAt(call.now).day);
    return Answer().With(ClubList(call, call.clubId, place, day));
}

/// Today's table of another group; Param is the number of groups of its league.
Answer NimbraLeagueOtherLeagueInfo(Call& call) {
    const Place place{call.Int("LeagueID", 1, kLeagues), call.Int("GroupID", 1)};
    // Groups are counted by the places taken in them, so a group without any member does not
    // count.
    const int groups =
        call.db.Int("SELECT count(DISTINCT GroupID) FROM league_place WHERE LeagueID = ?", {place.league});
    return Answer().With(ClubList(call, call.clubId, place, SeasonAt(call.now).day)).WithParam(groups);
}

Answer NimbraLeagueMatchTeamInfo(Call& call) {
    const int rival = call.Int("MatchClubID");
    if (const auto refusal = RefusalToMeet(call, call.clubId, rival))
        return *refusal;
    return Answer().With(LoadClub(call, rival)).With(LoadPlayers(call, rival));
}

// Seasons in which the club played no league match are absent, as CloseLeagueSeason writes no
// record for them.
Answer NimbraLeagueSeasonHistory(Call& call) {
    return Answer().With(call.db.List<CNimbraLeagueSeasonHistoryList>(
        "SELECT * FROM league_season WHERE club = ? ORDER BY Year DESC, Round DESC", {call.clubId}));
}

Answer NimbraLeagueNewSeasonAlarm(Call& call) {
    const auto last = call.db.FirstRow(
        "SELECT * FROM league_season WHERE club = ? ORDER BY Year DESC, Round DESC LIMIT 1", {call.clubId});
    // Two different refusals: the first for a club that has no finished season on record, the
    // second for one whose latest record is not due to be shown.
    if (!last)
        return Refusal::NimbraLeagueNewSeasonAlarm_IsNotExistSeason;
    if (!IsSeasonRecordDue(call, call.clubId, eKZPMSGClubAlarm::NimbraLeagueNewSeason, *last))
        return Refusal::NimbraLeagueNewSeasonAlarm_IsNotMadeNewSeason;
    using Field = CNimbraLeagueNewSeason::Field;
    CNimbraLeagueNewSeason record;
    record.Set(Field::SeasonYear, last->Int("Year"));
    record.Set(Field::SeasonRound, last->Int("Round"));
    // League and group are those of the finished season. After a promotion or relegation they
    // differ from what PlaceOf gives now.
    record.Set(Field::SeasonLeagueID, last->Int("LeagueID"));
    record.Set(Field::SeasonGroupID, last->Int("GroupID"));
    record.Set(Field::SeasonRank, last->Int("Rank"));
    return Answer().With(record).WithParam(0);
}

/// The league's row of the table and the tier of the rank, worst first; ranks past 9 earn nothing.
void GrantReward(World& world, int clubId, int league, int rank) {
    const auto& rows = world.tables.m_listNimbraLeague;
    const auto& thresholds = KZPGlobal::m_nbleaguerankReward;
    // The checks also protect the index below, as league 1 is row 0. A league without a row in the
    // table earns nothing.
    if (league < 1 || league > static_cast<int>(rows.size()) || rank < 1 || rank >= kUnranked)
        return;
    const sDataNimbraLeague& row = rows[league - 1];
    // The thresholds fall from tier to tier, so the first one that the rank reaches is its tier.
    // Were they 7, 4 and 1, rank 5 would miss 7 and take the tier of 4. The return keeps it from
    // collecting the better tiers too, whose thresholds it also reaches.
    for (size_t tier = 0; tier < thresholds.size(); ++tier) {
        if (rank >= thresholds[tier]) {
            GrantTableReward(world, clubId, row.szKeyReward1[tier], row.szKeyReward1Count[tier]);
            GrantTableReward(world, clubId, row.szKeyReward2[tier], row.szKeyReward2Count[tier]);
            return;
        }
    }
}

} // namespace

// Plays the matches among computer clubs that fall after `from` and up to and including `to`.
// Calls whose spans follow on from one another therefore neither repeat nor skip a match. Users'
// clubs are left out of the groups, so no result is made up for them.
void PlayComputerLeague(World& world, Strengths& strengths, Timestamp from, Timestamp to) {
    std::map<std::pair<int, int>, std::vector<int>> groups;
    // The order by club gives each club a steady position in its group, and the time and the sides
    // of each match are derived from the positions.
    for (const Row& row : world.db.Rows(R"(
            SELECT club, LeagueID, GroupID FROM league_place JOIN club ON club.ID = club WHERE is_computer
            ORDER BY club)"))
        groups[{row.Int("LeagueID"), row.Int("GroupID")}].push_back(row.Int("club"));
    for (int day = DayOf(from); day <= DayOf(to); ++day) {
        for (const auto& [place, clubs] : groups) {
            // Eight clubs make 8 * 7 / 2 = 28 pairs, which are spread evenly over the day.
            const int pairs = static_cast<int>(clubs.size() * (clubs.size() - 1) / 2);
            int pair = 0;
            for (size_t first = 0; first < clubs.size(); ++first) {
                // The pair number advances in the loop header, so it also counts pairs that are
                // skipped below. Each pair thus keeps its time of day however the span is cut.
                for (size_t second = first + 1; second < clubs.size(); ++second, ++pair) {
                    // With 28 pairs the first match falls at 1/29 of the day and the last at
                    // 28/29, so none lands on midnight, where it could belong to either day.
                    const Timestamp time = Timestamp{day} * kDay + (pair + 1) * kDay / (pairs + 1);
                    if (time <= from || time > to)
                        continue;
                    // The sides change from day to day. Positions 0 and 1 give an odd sum on an
                    // even day, so the second club is at home; on the next day it is the first.
                    const bool swap = (first + second + day) % 2 == 1;
                    const int home = clubs[swap ? second : first];
                    const int away = clubs[swap ? first : second];
                    RecordSeasonMatch(world, kLeagueMode, time, home, away, strengths.Play(home, away));
                }
            }
        }
    }
}

// Works in two passes: records, rewards and alarms for every group first, then the moves. Moving a
// club at once would change the members of groups whose tables are still to be read, and so their
// ranks.
void CloseLeagueSeason(World& world, const Season& season) {
    struct Move {
        int clubId;
        int league;
    };
    std::vector<Move> moves;
    for (const Row& group : world.db.Rows("SELECT DISTINCT LeagueID, GroupID FROM league_place")) {
        const Place place{group.Int("LeagueID"), group.Int("GroupID")};
        for (const Row& row : Table(world, place, season, kSeasonDays)) {
            // A club that played no league match keeps its place and gets no record.
            if (row.Int("is_computer") || row.Int("played") == 0)
                continue;
            const int clubId = row.Int("ClubID");
            const int rank = row.Int("Rank");
            // A record that exists already for this club and season is kept as it is.
            world.db.Run("INSERT OR IGNORE INTO league_season VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {clubId, season.year, season.round, place.league, place.group, row.Int("Win"),
                          row.Int("Draw"), row.Int("Lose"), rank});
            GrantReward(world, clubId, place.league, rank);
            RaiseAlarm(world, clubId, eKZPMSGClubAlarm::NimbraLeagueNewSeason);
            // The state is a signed step between leagues, with 0 for staying. The clamp holds a
            // step up from league 7 at 7 and a step down from league 1 at 1. Such a club is still
            // moved, so it may change its group within the league.
            const int state = KZPGlobal::GetNimbraLeagueState(place.league, place.group, rank);
            if (state != 0)
                moves.push_back({clubId, std::clamp(place.league + state, 1, kLeagues)});
        }
    }
    for (const Move& move : moves) {
        // The old place is given up first, so that it counts as free in the search that follows.
        // Places left by earlier moves are open to later ones; a club whose league has none free
        // gets a new group.
        world.db.Run("DELETE FROM league_place WHERE club = ?", {move.clubId});
        TakeFreePlace(world, move.clubId, move.league);
    }
    // The season counters of all players start again, those of computer clubs included.
    world.db.Run(R"(UPDATE player SET NimbraLeagueSeasonMatch = 0, NimbraLeagueSeasonGoal = 0,
                    NimbraLeagueSeasonAssist = 0)");
}

bool MayStartLeagueMatch(World& world, int clubId, int rival) {
    return !RefusalToMeet(world, clubId, rival).has_value();
}

CHomeNimbraLeagueInfo LeagueBox(World& world, int clubId) {
    const Season season = SeasonAt(world.now);
    const Place place = PlaceOf(world, clubId);
    using Field = CHomeNimbraLeagueInfo::Field;
    CHomeNimbraLeagueInfo box;
    box.Set(Field::Year, season.year);
    box.Set(Field::Round, season.round);
    box.Set(Field::Off, IsSeasonTurning(world.now));
    box.Set(Field::LeagueID, place.league);
    box.Set(Field::GroupID, place.group);
    // PlaceOf has made sure that the club is a member of this group, so its row is found on any
    // day, with rank 10 if it had not played by then.
    const auto rankOf = [&](int day) {
        for (const Row& row : Table(world, place, season, day)) {
            if (row.Int("ClubID") == clubId)
                return row;
        }
        return Row();
    };
    const Row today = rankOf(season.day);
    // The names of the enum values serve as column names, so they must match the aliases Win, Draw
    // and Lose in kTable.
    for (const Field field : {Field::Win, Field::Draw, Field::Lose})
        box.Set(field, today.Int(EnumName(field)));
    box.Set(Field::Rank, today.Int("Rank"));
    // The table as it stood at the end of yesterday, among today's members of the group. On day 1
    // there is no earlier table, so the club counts as unranked.
    box.Set(Field::PrevRank, season.day > 1 ? rankOf(season.day - 1).Int("Rank") : kUnranked);
    box.Set(Field::MatchCount, MatchesToday(world, clubId, season));
    return box;
}

// Only placing clubs hangs on the hooks here. PlayComputerLeague and CloseLeagueSeason are not
// registered and have to be called from outside.
Feature LeagueFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::NimbraLeagueInfo, NimbraLeagueInfo},
                      {eKZPMessage::NimbraLeagueClubList, NimbraLeagueClubList},
                      {eKZPMessage::NimbraLeagueOtherLeagueInfo, NimbraLeagueOtherLeagueInfo},
                      {eKZPMessage::NimbraLeagueMatchTeamInfo, NimbraLeagueMatchTeamInfo},
                      {eKZPMessage::NimbraLeagueSeasonHistory, NimbraLeagueSeasonHistory},
                      {eKZPMessage::NimbraLeagueNewSeasonAlarm, NimbraLeagueNewSeasonAlarm}},
            .onStart = PlaceComputerClubs,
            .onClubFounded = PlaceNewClub};
}

} // namespace prxm2::server
