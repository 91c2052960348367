// Opening a match: what a match costs, and the result record that the match's report will close. The opponent
// of a friendly comes with the friends.

#include "standins/server/features/Matches.h"

#include "core/tables/GlobalConstants.h"
#include "net/records/MatchRecords.h"
#include "standins/server/features/Arcade.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/League.h"
#include "standins/server/features/NationalTeams.h"
#include "standins/server/features/WorldRanking.h"

namespace prxm2::server {
namespace {

// The score of a match is kept apart from its opening, so that a database made before scores were kept
// still opens.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS match_result (
        ID INTEGER PRIMARY KEY, HomeClubID INT REFERENCES club ON DELETE CASCADE, AwayClubID INT,
        MatchType INT NOT NULL, MatchTime INT NOT NULL);
    CREATE TABLE IF NOT EXISTS match_score (
        ID INTEGER PRIMARY KEY REFERENCES match_result ON DELETE CASCADE,
        HomeScore INT NOT NULL, AwayScore INT NOT NULL, rewarded INT DEFAULT 0);
    CREATE TABLE IF NOT EXISTS match_scorer (
        result INT REFERENCES match_result ON DELETE CASCADE, player INT, goals INT, assists INT,
        PRIMARY KEY (result, player))
)";

struct Cost {
    int mp;
    int cp;
};

/// By match type. Only the points of a match are needed to play it: a club short of condition plays tired.
constexpr Cost kCosts[] = {{10, 0}, {10, 0}, {10, 0}, {20, 10}, {20, 10}, {20, 10}};

Answer MatchStart(Call& call) {
    const int type = call.Int("MatchType", 0, kLastMatchType);
    const int opponent = call.Int("MatchClubID");
    if (type == static_cast<int>(eKZPMatchType::Arcade))
        RequireOpenStage(call, call.clubId, opponent);
    if (type == static_cast<int>(eKZPMatchType::AMatch))
        TakeNationalTeamTicket(call, call.clubId, opponent);
    // The client searches before it starts, so what the search refuses is no request of its.
    if (type == kWorldRankingMode)
        Require(MayStartWorldRankingMatch(call, call.clubId),
                "a world ranking match that the search refuses");
    if (type == kLeagueMode)
        Require(MayStartLeagueMatch(call, call.clubId, opponent), "a league match that the search refuses");
    const Cost cost = kCosts[type];
    if (!Spend(call, call.clubId, ClubField::MP, cost.mp))
        return Refusal::MatchStart_IsNotEnoughMP;
    call.db.Run("UPDATE club SET CP = max(CP - ?, 0) WHERE ID = ?", {cost.cp, call.clubId});
    const int id = call.db.Insert(
        "INSERT INTO match_result (HomeClubID, AwayClubID, MatchType, MatchTime) VALUES (?, ?, ?, ?)",
        {call.clubId, opponent, type, call.now});
    return Answer()
        .With(LoadClub(call, call.clubId))
        .With(call.db.List<CMatchResultList>(R"(
            SELECT m.ID, m.HomeClubID, home.Name AS HomeClubName, 0 AS HomeScore,
                   m.AwayClubID, coalesce(away.Name, '') AS AwayClubName, 0 AS AwayScore, m.MatchTime
            FROM match_result m JOIN club home ON home.ID = m.HomeClubID LEFT JOIN club away ON away.ID = m.AwayClubID
            WHERE m.ID = ?)",
                                             {id}));
}

/// An auto-played match is reported once it has been handed to the live view, so the ticket is taken then.
Answer AutoMatch(Call& call) {
    Require(TakeItem(call, call.clubId, KZPGlobal::iAutoPlayTicket, 1), "no auto-play ticket");
    return {};
}

} // namespace

void CloseMatch(World& world, int resultId, int homeScore, int awayScore) {
    world.db.Run("INSERT INTO match_score (ID, HomeScore, AwayScore) VALUES (?, ?, ?)",
                 {resultId, homeScore, awayScore});
    // A season mode's match, a give-up too, counts in the season and on the day when it started. Its start
    // was checked as its search is; one against an opponent that is no club, such as a test's, counts for
    // nothing.
    const Row match = *world.db.FirstRow(R"(
        SELECT m.*, c.ID IS NOT NULL AS is_club FROM match_result m LEFT JOIN club c ON c.ID = m.AwayClubID
        WHERE m.ID = ?)",
                                         {resultId});
    const int type = match.Int("MatchType");
    if ((type == kWorldRankingMode || type == kLeagueMode) && match.Int("is_club")) {
        RecordSeasonMatch(world, type, match.Int64("MatchTime"), match.Int("HomeClubID"),
                          match.Int("AwayClubID"), {homeScore, awayScore});
    }
}

int OpenMatchesSince(World& world, int clubId, int type, Timestamp since, int opponent) {
    return world.db.Int(R"(
        SELECT count(*) FROM match_result m
        WHERE HomeClubID = ?1 AND MatchType = ?2 AND MatchTime >= ?3 AND (?4 = 0 OR AwayClubID = ?4)
          AND NOT EXISTS (SELECT * FROM match_score s WHERE s.ID = m.ID))",
                        {clubId, type, since, opponent});
}

int FindOpenMatch(World& world, int clubId, int type, int opponent) {
    return world.db.Int(R"(
        SELECT ID FROM match_result m
        WHERE HomeClubID = ? AND MatchType = ? AND AwayClubID = ? AND NOT EXISTS (SELECT * FROM match_score s WHERE s.ID = m.ID)
        ORDER BY ID DESC LIMIT 1)",
                        {clubId, type, opponent});
}

Feature MatchesFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MatchStart, MatchStart}, {eKZPMessage::AutoMatch, AutoMatch}}};
}

} // namespace prxm2::server
