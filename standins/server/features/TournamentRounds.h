#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// One of the six tournaments, by its `TournamentType` - 1.
struct CupRules {
    int size;    ///< entrants of the first round
    int entrySP; ///< 0: one tournament ticket instead
    int limit;   ///< the highest squad ability, or `kOpenTop`
    int kind;    ///< its part of the reward table
};

/// A limit that stands for "at least kOpenTopFloor" instead.
constexpr int kOpenTop = 99'999'999;
constexpr int kOpenTopFloor = 7000;

constexpr CupRules kCups[] = {
    {512, 10'000, 5000, 0},      {1024, 20'000, 7000, 1}, {512, 10'000, 6000, 0},
    {1024, 20'000, kOpenTop, 1}, {64, 0, 7000, 2},        {64, 0, kOpenTop, 2},
};
constexpr int kCupCount = static_cast<int>(std::size(kCups));

const CupRules& RulesOf(int type);

/// A tournament of one day, the clubs drawn for it with their places in the bracket, and its matches. A
/// club's entry is paid before the draw. A club that the server makes up to fill a bracket has a negative id.
/// An entrant's `Rank` is 0 while it is still in, 1 for the winner, and otherwise the clubs of the round it
/// lost.
constexpr const char* kTournamentSchema = R"(
    CREATE TABLE IF NOT EXISTS tournament (
        Type INT, cycle INT, drawn INT DEFAULT 0, played INT DEFAULT 0, finished INT DEFAULT 0,
        WinnerClubID INT DEFAULT 0, WinnerClubName TEXT DEFAULT '', WinnerClubNation TEXT DEFAULT '',
        WinnerClubEmblem TEXT DEFAULT '', WinnerClubEmblemParam1 TEXT DEFAULT '',
        WinnerClubEmblemParam2 TEXT DEFAULT '', WinnerClubEmblemParam3 TEXT DEFAULT '',
        PRIMARY KEY (Type, cycle));
    CREATE TABLE IF NOT EXISTS tournament_entry (
        Type INT, cycle INT, club INT REFERENCES club ON DELETE CASCADE, ability INT NOT NULL,
        PRIMARY KEY (Type, cycle, club));
    CREATE INDEX IF NOT EXISTS tournament_entry_by_club ON tournament_entry (club);
    CREATE TABLE IF NOT EXISTS tournament_entrant (
        Type INT, cycle INT, slot INT, ClubID INT, Name TEXT, Nation TEXT, Emblem TEXT,
        EmblemParam1 TEXT, EmblemParam2 TEXT, EmblemParam3 TEXT, strength INT, Rank INT DEFAULT 0,
        PRIMARY KEY (Type, cycle, slot));
    CREATE TABLE IF NOT EXISTS tournament_match (
        ID INTEGER PRIMARY KEY, Type INT, cycle INT, Round INT, home INT, away INT,
        HomeScore INT, AwayScore INT, MatchTime INT);
    CREATE INDEX IF NOT EXISTS tournament_match_by_round ON tournament_match (Type, cycle, Round);
    CREATE TEMP VIEW tournament_side AS
        SELECT e.Type, e.cycle, e.slot, e.ClubID, e.strength, e.Rank,
               coalesce(c.Name, e.Name) AS Name, coalesce(c.Nation, e.Nation) AS Nation,
               coalesce(c.Emblem, e.Emblem) AS Emblem, coalesce(c.EmblemParam1, e.EmblemParam1) AS EmblemParam1,
               coalesce(c.EmblemParam2, e.EmblemParam2) AS EmblemParam2,
               coalesce(c.EmblemParam3, e.EmblemParam3) AS EmblemParam3
        FROM tournament_entrant e LEFT JOIN club c ON c.ID = e.ClubID
)";

/// Whether a squad of that ability may enter.
bool FitsBand(const CupRules& cup, int ability);

enum class eCupOpen { None, Registration, Running, Finished };

/// Each tournament runs once a day, from a start of its own: twelve hours of registration, then one round an
/// hour, then it stands finished until the next day's registration opens.
constexpr int kCupCycle = kDay;
constexpr int kRegistration = 12 * kHour;
constexpr int kRoundEvery = kHour;
constexpr int kCupStagger = 4 * kHour; ///< between the starts of one tournament and the next

/// Where a tournament's schedule stands at one moment.
struct CupTime {
    int cycle = 0; ///< counts the tournament's days
    eCupOpen open = eCupOpen::None;
    int roundsDue = 0; ///< rounds that have been played by then
};

CupTime CupTimeAt(int type, Timestamp time);

/// When that round is played, from 1.
Timestamp RoundTime(int type, int cycle, int round);

int RoundCount(int type);

/// Makes the draw of every tournament whose registration has closed, plays every round that is due, and
/// pays the rewards of those that end.
void CatchUpTournaments(World& world);

/// The strength by which the server plays a club and checks its entry: the sum of the abilities of the
/// footballers on its pitch, with everything that the card, its training and engravings and the club add, as
/// the client sums the squad's ability.
int SquadStrength(World& world, int clubId);

} // namespace prxm2::server
