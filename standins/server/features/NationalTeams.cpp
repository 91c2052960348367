// The national-team ladders: per club and nation the tickets held and the levels cleared, the clubs ranked by
// their levels, and the bonus experience that every win adds to.

#include "standins/server/features/NationalTeams.h"

#include <fmt/core.h>

#include "core/tables/GlobalConstants.h"
#include "net/records/MatchRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Mail.h"

namespace prxm2::server {
namespace {

// Keeps a row of tickets and cleared levels for each club and nation, and each club's bonus
// experience. JoinNations fills in the rows that a club lacks, so RefusalToMeet, ATeamInfo and
// ATeamTicket run it before they use them. RefusalToMeet holds the entry rules, which
// ATeamMatchTeamInfo and TakeNationalTeamTicket share, so the answer before a match and the taking
// of the ticket agree. WinNationalTeam then adds experience and, for a newly cleared level, pays
// GP and recomputes the club's ability bonuses. ATeamReward trades full experience for the mailed
// reward.
constexpr int kLevels = 100;
constexpr int kLevelsABonus = 30; ///< cleared levels that raise the nation's ability group by one
constexpr int kStartingTickets = 3;
constexpr int kGPALevel = 5;
constexpr int kExpAWin = 10;
constexpr int kExpABonus = 100;
constexpr int kPiecesATicket = 3;
constexpr int kShownRankers = 10;
constexpr std::pair<int, int> kBonusReward{2, 10'000}; ///< SP

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS national_team (
        club INT REFERENCES club ON DELETE CASCADE, ATeamID INT,
        ATeamTicket INT DEFAULT 0, ATeamLevel INT DEFAULT 0, PRIMARY KEY (club, ATeamID));
    CREATE TABLE IF NOT EXISTS national_bonus (
        club INT PRIMARY KEY REFERENCES club ON DELETE CASCADE, exp INT NOT NULL)
)";

const std::vector<sDataAMatch>& Nations(World& world) {
    return world.tables.m_mapAMatch.Rows();
}

/// Clubs made before national teams were kept get their starting tickets late.
void JoinNations(World& world, int clubId) {
    for (const sDataAMatch& nation : Nations(world)) {
        // Rows that exist are ignored, so running this again neither refills tickets nor resets
        // levels.
        world.db.Run("INSERT OR IGNORE INTO national_team (club, ATeamID, ATeamTicket) VALUES (?, ?, ?)",
                     {clubId, nation.iNation, kStartingTickets});
    }
}

/// The computer's clubs have cleared a few nations' levels, the stronger ones more.
void GiveComputerClubsLevels(World& world) {
    // The inserts below are plain ones and would break the primary key on a second start, so rows
    // of computer clubs that exist end the work here.
    if (world.db.Int("SELECT count(*) FROM national_team JOIN club ON club.ID = club WHERE is_computer") > 0)
        return;
    for (const Row& club : world.db.Rows("SELECT ID FROM club WHERE is_computer")) {
        const int clubId = club.Int("ID");
        const auto& nations = Nations(world);
        for (int index = 0; index < std::ssize(nations); ++index) {
            // Club 12 has 12 % 5 = 2, so the nations at index 0 to 2 get levels 12, 15 and 18, and
            // the rest get 0.
            const int level = index <= clubId % 5 ? std::min(kLevels, clubId + 3 * index) : 0;
            world.db.Run("INSERT INTO national_team (club, ATeamID, ATeamLevel) VALUES (?, ?, ?)",
                         {clubId, nations[index].iNation, level});
        }
    }
}

int BonusExp(World& world, int clubId) {
    return world.db.Int("SELECT exp FROM national_bonus WHERE club = ?", {clubId});
}

// Creates the club's row or adds to it. A negative amount subtracts, which is how ATeamReward
// takes its price.
void AddBonusExp(World& world, int clubId, int exp) {
    world.db.Run("INSERT INTO national_bonus VALUES (?1, ?2) ON CONFLICT DO UPDATE SET exp = exp + ?2",
                 {clubId, exp});
}

/// Each ability group gains one point for every 30 levels cleared of a nation that raises it.
void UpdateClearBonus(World& world, int clubId) {
    constexpr int kGroups = 5;
    std::array<int, kGroups> bonus{};
    for (const Row& row :
         world.db.Rows("SELECT ATeamID, ATeamLevel FROM national_team WHERE club = ?", {clubId})) {
        const int group = world.tables.GetAMatch(row.Int("ATeamID")).iGainedStat - 1;
        // A nation whose stat number is outside 1 to 5 raises no group. The division is done for
        // each nation by itself: 65 levels give 2 points, while 29 levels in each of two nations
        // give none.
        if (group >= 0 && group < kGroups)
            bonus[group] += row.Int("ATeamLevel") / kLevelsABonus;
    }
    // Writes whole totals rather than increments, so a repeated run changes nothing. The five club
    // fields must stay consecutive and in the order of the stat numbers.
    for (int group = 0; group < kGroups; ++group)
        SetClubField(world, clubId, ClubField::ATeamClearAttack + group, bonus[group]);
}

// Team 70004 is nation 7 with remainder 4, its fifth level, so the club must have cleared at least
// 4. Cleared levels may be met again, since only a remainder above the cleared count is refused.
std::optional<Refusal> RefusalToMeet(World& world, int clubId, int teamId) {
    const int level = teamId % kNationalTeamKey;
    Require(world.tables.m_mapAMatch.contains(teamId / kNationalTeamKey), "no such nation");
    if (level >= kLevels)
        return Refusal::ATeamMatchTeamInfo_MaxLevel;
    JoinNations(world, clubId);
    // The dereference relies on the two steps above: the nation is known to be in the table, and
    // JoinNations has given the club a row for it.
    const Row nation = *world.db.FirstRow("SELECT * FROM national_team WHERE club = ? AND ATeamID = ?",
                                          {clubId, teamId / kNationalTeamKey});
    if (nation.Int("ATeamTicket") < 1)
        return Refusal::ATeamMatchTeamInfo_IsNotEnoughItem;
    if (level > nation.Int("ATeamLevel"))
        return Refusal::ATeamMatchTeamInfo_IsNotMatchLevel;
    return std::nullopt;
}

Answer ATeamInfo(Call& call) {
    JoinNations(call, call.clubId);
    CATeamInfoList nations;
    for (const sDataAMatch& nation : Nations(call)) {
        const auto row = call.db.FirstRow(
            "SELECT ATeamID, ATeamTicket, ATeamLevel FROM national_team WHERE club = ? AND ATeamID = ?",
            {call.clubId, nation.iNation});
        nations.rows.push_back(std::make_shared<CATeamInfo>(row->As<CATeamInfo>()));
    }

    // A club that has cleared nothing is not ranked.
    constexpr const char* kRanked = R"(
        WITH totals AS (
            SELECT club.ID AS ClubID, Name AS ClubName, Nation AS ClubNation, Emblem AS ClubEmblem,
                   EmblemParam1 AS ClubEmblemParam1, EmblemParam2 AS ClubEmblemParam2,
                   EmblemParam3 AS ClubEmblemParam3, coalesce(sum(ATeamLevel), 0) AS TotalLevel
            FROM club LEFT JOIN national_team ON national_team.club = club.ID GROUP BY club.ID)
        SELECT *, iif(TotalLevel > 0, row_number() OVER (ORDER BY TotalLevel DESC, ClubID), 0) AS Rank
        FROM totals)";
    // Unranked clubs have Rank 0, which the lower bound of 1 drops. Equal totals are ordered by
    // club id, so ranks are unique and stable.
    auto rankers = call.db.List<CATeamRankerList>(
        fmt::format("SELECT * FROM ({}) WHERE Rank BETWEEN 1 AND ? ORDER BY Rank", kRanked), {kShownRankers});
    // The user's own row always comes last, even when it is among the best, as the screen expects.
    const auto own = call.db.List<CATeamRankerList>(
        fmt::format("SELECT * FROM ({}) WHERE ClubID = ?", kRanked), {call.clubId});
    // The caller's row is fetched without the rank filter, so a club that has cleared nothing
    // still gets its row, with Rank 0.
    rankers.rows.insert(rankers.rows.end(), own.rows.begin(), own.rows.end());
    return Answer().With(nations).With(rankers).WithParam(BonusExp(call, call.clubId));
}

Answer ATeamMatchTeamInfo(Call& call) {
    const int teamId = call.Int("ATeamID");
    if (const auto refusal = RefusalToMeet(call, call.clubId, teamId))
        return *refusal;
    return {};
}

/// Each ticket is made of three pieces. NationID 0 sends each to a nation drawn at random; a chosen nation is
/// for subscribers.
Answer ATeamTicket(Call& call) {
    const int nationId = call.Int("NationID");
    Require(nationId == 0 || call.tables.m_mapAMatch.contains(nationId), "no such nation");
    const int count = call.Int("Count", 1, 9999 / kPiecesATicket);
    const bool isSubscriber =
        call.db.Int("SELECT subscription_until > now() FROM club WHERE ID = ?", {call.clubId}) > 0;
    // Subscription is checked before any pieces are taken, so this refusal costs the club nothing.
    if (nationId != 0 && !isSubscriber)
        return Refusal::ATeamTicket_IsNotSubscription;
    // The pieces for the whole order are taken at once: 4 tickets need 12. Afterwards the rows
    // must exist, since the update in the loop would silently change nothing without them.
    if (!TakeItem(call, call.clubId, KZPGlobal::iNationalTicketPiece, kPiecesATicket * count))
        return Refusal::ATeamTicket_IsNotEnoughItem;
    JoinNations(call, call.clubId);
    const auto& nations = Nations(call);
    for (int ticket = 0; ticket < count; ++ticket) {
        // Each ticket has its own draw, so one order can spread over several nations or give one
        // nation several tickets.
        const int nation = nationId != 0
                               ? nationId
                               : nations[call.random.Range(0, static_cast<int>(nations.size()))].iNation;
        call.db.Run("UPDATE national_team SET ATeamTicket = ATeamTicket + 1 WHERE club = ? AND ATeamID = ?",
                    {call.clubId, nation});
    }
    return {};
}

/// The bonus goes by mail; Param is the experience left over.
Answer ATeamReward(Call& call) {
    const int exp = BonusExp(call, call.clubId);
    Require(exp >= kExpABonus, "the bonus is not full");
    // Only one bonus is taken per call, and the surplus stays: 130 experience leaves 30. At 10 a
    // win, an empty bar takes ten wins to fill.
    AddBonusExp(call, call.clubId, -kExpABonus);
    SendMail(call, call.clubId, MailTitle::NationalTeamBonus, kBonusReward.first, kBonusReward.second);
    return Answer().WithParam(exp - kExpABonus);
}

} // namespace

void TakeNationalTeamTicket(World& world, int clubId, int teamId) {
    // The check also guarantees at least one ticket, so the count cannot fall below zero in the
    // update.
    Require(!RefusalToMeet(world, clubId, teamId), "the national team cannot be met");
    world.db.Run("UPDATE national_team SET ATeamTicket = ATeamTicket - 1 WHERE club = ? AND ATeamID = ?",
                 {clubId, teamId / kNationalTeamKey});
}

void WinNationalTeam(World& world, int clubId, int teamId) {
    AddBonusExp(world, clubId, kExpAWin);
    // The level in the condition makes this count only the next one: beating remainder 4 lifts a
    // count of 4 to 5. Beating it again finds 5, changes no row and returns below, so GP is paid
    // once per level, while the experience above is added for every win.
    const int changed = world.db.Run(
        "UPDATE national_team SET ATeamLevel = ATeamLevel + 1 WHERE club = ? AND ATeamID = ? AND ATeamLevel = ?",
        {clubId, teamId / kNationalTeamKey, teamId % kNationalTeamKey});
    if (changed == 0)
        return;
    Earn(world, clubId, ClubField::GP, kGPALevel);
    // Has to follow the level update, because it reads the stored levels back.
    UpdateClearBonus(world, clubId);
}

Feature NationalTeamsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::ATeamInfo, ATeamInfo},
                      {eKZPMessage::ATeamMatchTeamInfo, ATeamMatchTeamInfo},
                      {eKZPMessage::ATeamTicket, ATeamTicket},
                      {eKZPMessage::ATeamReward, ATeamReward}},
            .onStart = GiveComputerClubsLevels,
            .onClubFounded = JoinNations};
}

} // namespace prxm2::server
