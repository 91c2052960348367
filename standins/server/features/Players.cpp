// The player cards that clubs own.

#include "standins/server/features/Players.h"

#include <fmt/core.h>

#include "standins/server/features/Clubs.h"

namespace prxm2::server {
namespace {

// Stores the cards and gives other features the functions to create, find, change and remove them.
// Reads go through the view card, which adds the club's name and the training time left, while
// writes go to the table player. Lookups take a club id as well as a card id, so a card of another
// club counts as not found. DrawGrade and DrawLicense pick what a new card will be, and AddPlayer
// stores it.
constexpr int kBonusAGrade = 3;
constexpr int kCardGrades = 5;

// Ids start above the one that the client gives to a card which it only previews.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS player (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        License INT NOT NULL, Grade INT NOT NULL, Name TEXT DEFAULT '', "No" INT,
        BaseAttack INT, BaseDefense INT, BaseTechnique INT, BasePhysical INT,
        Formation INT, Potential INT DEFAULT 0, PotentialExp INT DEFAULT 0,
        PrivateTactics TEXT DEFAULT '332522345233121321',
        Attack INT DEFAULT 0, Defense INT DEFAULT 0, Technique INT DEFAULT 0, Physical INT DEFAULT 0,
        Locking INT DEFAULT 0, training_until INT DEFAULT 0,
        TrainingID1 INT DEFAULT 0, TrainingAd1 INT DEFAULT 0, TrainingPn1 INT DEFAULT 0,
        TrainingID2 INT DEFAULT 0, TrainingAd2 INT DEFAULT 0, TrainingPn2 INT DEFAULT 0,
        TrainingID3 INT DEFAULT 0, TrainingAd3 INT DEFAULT 0, TrainingPn3 INT DEFAULT 0,
        EngraveStats1 INT DEFAULT 0, EngraveValue1 INT DEFAULT 0,
        EngraveStats2 INT DEFAULT 0, EngraveValue2 INT DEFAULT 0,
        EngraveStats3 INT DEFAULT 0, EngraveValue3 INT DEFAULT 0,
        WorldRankingSeasonMatch INT DEFAULT 0, WorldRankingSeasonGoal INT DEFAULT 0,
        WorldRankingSeasonAssist INT DEFAULT 0, NimbraLeagueSeasonMatch INT DEFAULT 0,
        NimbraLeagueSeasonGoal INT DEFAULT 0, NimbraLeagueSeasonAssist INT DEFAULT 0);
    CREATE INDEX IF NOT EXISTS player_by_club ON player (ClubID);
    INSERT INTO sqlite_sequence SELECT 'player', 1000000
        WHERE NOT EXISTS (SELECT * FROM sqlite_sequence WHERE name = 'player');
    CREATE TEMP VIEW card AS
        SELECT player.*, club.Name AS ClubName, cool(training_until) AS TrainingCool
        FROM player JOIN club ON club.ID = ClubID
)";

} // namespace

// The upper bound is excluded, so the grades' ranges do not overlap: grade 1 draws 0 to 2 and
// grade 5 draws 12 to 14.
int DrawBaseBonus(World& world, int grade) {
    return world.random.Range(kBonusAGrade * (grade - 1), kBonusAGrade * grade);
}

// Each of the four stats gets its own draw. The club's limit is not checked here; PlayerRoom tells
// how many cards still fit.
int AddPlayer(World& world, int clubId, int license, int grade) {
    const auto bonus = [&] { return DrawBaseBonus(world, grade); };
    return world.db.Insert(R"(
        INSERT INTO player (ClubID, License, Grade, "No", Formation, BaseAttack, BaseDefense, BaseTechnique, BasePhysical)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                           {clubId, license, grade, world.tables.GetPlayer(license).iNo, kReserveSlot,
                            bonus(), bonus(), bonus(), bonus()});
}

// Every card of the club counts, whatever its Formation, so cards in training take up room too.
int PlayerRoom(World& world, int clubId) {
    return world.db.Int("SELECT PlayerMaxCount - (SELECT count(*) FROM player WHERE ClubID = ?1) FROM club "
                        "WHERE ID = ?1",
                        {clubId});
}

CPlayerList LoadPlayers(World& world, int clubId) {
    return world.db.List<CPlayerList>("SELECT * FROM card WHERE ClubID = ? ORDER BY ID", {clubId});
}

CPlayerList LoadPlayersWithFirst(World& world, int clubId, int playerId) {
    // The comparison gives 0 for the chosen card and 1 for the others, which puts it first and
    // leaves the rest in id order.
    return world.db.List<CPlayerList>("SELECT * FROM card WHERE ClubID = ? ORDER BY ID != ?, ID",
                                      {clubId, playerId});
}

std::optional<CPlayer> FindPlayer(World& world, int clubId, int playerId) {
    const auto row = world.db.FirstRow("SELECT * FROM card WHERE ClubID = ? AND ID = ?", {clubId, playerId});
    return row ? std::optional(row->As<CPlayer>()) : std::nullopt;
}

// A column name cannot be bound as a value, so it is written into the statement, in quotes because
// No is an SQL keyword. ClubName and TrainingCool exist only in the view and cannot be set here.
void SetPlayerField(World& world, int playerId, PlayerField field, SqlValue value) {
    world.db.Run(fmt::format(R"(UPDATE player SET "{}" = ? WHERE ID = ?)", EnumName(field)),
                 {value, playerId});
}

CPlayer CallersPlayer(Call& call, std::string_view argument) {
    const std::optional<CPlayer> player = FindPlayer(call, call.clubId, call.Int(argument));
    Require(player.has_value(), "not the club's card");
    return *player;
}

void RemovePlayer(World& world, int clubId, int playerId) {
    world.db.Run("DELETE FROM player WHERE ID = ? AND ClubID = ?", {playerId, clubId});
    DropRolesOf(world, clubId, playerId);
}

Feature PlayersFeature() {
    // The view card is temporary and ends with its database connection, so the schema has to run
    // once on each new connection before any card is read.
    return {.schema = kSchema};
}

// Takes the shares off the roll until it falls below zero. With shares 50, 30, 15, 4 and 1, a roll
// of 85 goes to 35, 5 and then -10, which gives grade 3.
int DrawGrade(World& world, const sDataItem& item) {
    const int shares[kCardGrades] = {item.G1, item.G2, item.G3, item.G4, item.G5};
    int roll = world.random.Range(0, 100);
    for (int grade = 1; grade <= kCardGrades; ++grade) {
        roll -= shares[grade - 1];
        if (roll < 0)
            return grade;
    }
    // Reached when the shares add up to less than 100 and the roll lands beyond them; the
    // remainder counts as grade 1.
    return 1;
}

int DrawLicense(World& world) {
    std::vector<int> licenses;
    for (const sDataPlayer& player : world.tables.m_mapPlayer) {
        if (player.iLicenseID > 0)
            licenses.push_back(player.iLicenseID);
    }
    // Without a license there is nothing to index, so this stops before the draw.
    if (licenses.empty())
        throw DataError("the player table is empty");
    return licenses[world.random.Range(0, static_cast<int>(licenses.size()))];
}

} // namespace prxm2::server
