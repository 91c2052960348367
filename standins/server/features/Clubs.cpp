// The club record: its money, and the points that refill by the clock.

#include "standins/server/features/Clubs.h"

#include <fmt/core.h>

#include "core/tables/GlobalConstants.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr size_t kMaxNameLength = 24;
// Earn stops at this amount, which keeps a balance within a 32-bit int.
constexpr int kMaxAmount = 999'999'999;
constexpr int kMaxManner = 10;

// NOCASE on Name makes both the uniqueness rule and FindClubByName ignore case, for ASCII letters
// only. Manner, MP and CP have no default here; AddClub fills them from kMeters.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS club (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        CreateTime TEXT NOT NULL,
        Nation TEXT NOT NULL,
        Introduce TEXT DEFAULT '',
        GP INT DEFAULT 300, SP INT DEFAULT 50000, TP INT DEFAULT 0,
        Manner INT, MP INT, CP INT,
        manner_since INT DEFAULT 0, mp_since INT DEFAULT 0, cp_since INT DEFAULT 0,
        PlayerExpansionCount INT DEFAULT 0, PlayerMaxCount INT DEFAULT 100,
        FriendExpansionCount INT DEFAULT 0, FriendMaxCount INT,
        CashPayment INT DEFAULT 0, SubscriptionDay INT DEFAULT 0,
        subscription_until INT DEFAULT 0, quick_view_until INT DEFAULT 0,
        ChangeClubName INT DEFAULT 1,
        Emblem TEXT DEFAULT '100100', EmblemParam1 TEXT DEFAULT 'FDFEFF', EmblemParam2 TEXT DEFAULT '28292C',
        EmblemParam3 TEXT,
        Uniform TEXT DEFAULT '190191192', UniformParam INT DEFAULT 0,
        TotalStatsSum INT DEFAULT 0, Attack INT DEFAULT 1, Defense INT DEFAULT 1,
        Captain INT, Striker INT, PlayMaker INT, ThrowerLeft INT, ThrowerRight INT,
        FreeKickerLeft INT, FreeKickerRight INT, CornerKickerLeft INT, CornerKickerRight INT,
        CollectionAttack INT DEFAULT 0, CollectionDefense INT DEFAULT 0, CollectionTechnique INT DEFAULT 0,
        CollectionPhysical INT DEFAULT 0, CollectionGaolkeeper INT DEFAULT 0,
        ATeamClearAttack INT DEFAULT 0, ATeamClearDefense INT DEFAULT 0, ATeamClearTechnique INT DEFAULT 0,
        ATeamClearPhysical INT DEFAULT 0, ATeamClearGaolkeeper INT DEFAULT 0,
        is_computer INT DEFAULT 0,
        seen_at INT DEFAULT 0)
)";

/// Points that come back one at a time, up to a limit that gifts may exceed.
struct Meter {
    ClubField points;
    // Has no column. LoadClub works it out as the seconds until the next point.
    ClubField cool;
    std::string_view since; ///< the column that holds when the wait for the next point began
    int limit;
    int secondsAPoint;
};

constexpr Meter kMeters[] = {
    {ClubField::MP, ClubField::MPCool, "mp_since", KZPGlobal::iMPBasePoint, kMinute},
    {ClubField::CP, ClubField::CPCool, "cp_since", KZPGlobal::iCPBasePoint, 2 * kMinute},
    {ClubField::Manner, ClubField::MannerCool, "manner_since", kMaxManner, kMinute},
};

// Adds the points that fell due since the stored time. The club must exist, since the row is used
// unchecked. With 60 seconds a point and 150 seconds gone, an unfilled meter gains 2 points and
// its start moves on by 120 seconds, so the other 30 still count towards the next point.
void Refill(World& world, int clubId) {
    const Row club = *world.db.FirstRow("SELECT * FROM club WHERE ID = ?", {clubId});
    for (const Meter& meter : kMeters) {
        const int points = club.Int(EnumName(meter.points));
        // A start later than the present, as after the clock is set back, would otherwise give a
        // negative gain.
        const Timestamp since = std::min(club.Int64(meter.since), world.now);
        // Points above the limit make the room 0 and not negative, so a gift beyond the limit is
        // kept.
        const Timestamp gained =
            std::min<Timestamp>((world.now - since) / meter.secondsAPoint, std::max(0, meter.limit - points));
        const bool isFull = points + gained >= meter.limit;
        // A full meter restarts its wait at the present, so time spent full does not pile up into
        // points.
        world.db.Run(
            fmt::format("UPDATE club SET {} = ?, {} = ? WHERE ID = ?", EnumName(meter.points), meter.since),
            {points + gained, isFull ? world.now : since + gained * meter.secondsAPoint, clubId});
    }
    world.db.Run("UPDATE club SET seen_at = now() WHERE ID = ?", {clubId});
}

/// The first word of the name, as far as an emblem can show it.
std::string EmblemText(std::string_view name) {
    constexpr size_t kMaxLength = 10;
    std::string text;
    // Without a space, find gives npos and the limit of 10 applies. The cut comes before the
    // filter, so dropped characters still count: "Wanderers-Eleven" gives "WANDERERS". Bytes
    // outside ASCII are dropped, which can leave the text empty. The unsigned type matters because
    // isalnum is undefined for negative values.
    for (const unsigned char letter : name.substr(0, std::min(name.find(' '), kMaxLength))) {
        if (letter < 0x80 && std::isalnum(letter))
            text += static_cast<char>(std::toupper(letter));
    }
    return text;
}

Answer MyClubInfo(Call& call) {
    return Answer().With(LoadClub(call, call.clubId));
}

Answer MyClubData(Call& call) {
    return MyClubInfo(call).With(LoadPlayers(call, call.clubId));
}

} // namespace

// Columns not named here take their schema defaults, and the meters start full. A name already
// taken, in either case, breaks the UNIQUE rule on the table.
int AddClub(World& world, std::string_view name, std::string_view nation) {
    const int clubId = world.db.Insert(
        "INSERT INTO club (Name, CreateTime, Nation, EmblemParam3, FriendMaxCount) VALUES (?, ?, ?, ?, ?)",
        {name, DateText(world.now), nation, EmblemText(name), KZPGlobal::friendBaseCountMax});
    for (const Meter& meter : kMeters)
        SetClubField(world, clubId, meter.points, meter.limit);
    return clubId;
}

CClubInfo LoadClub(World& world, int clubId) {
    const auto row = world.db.FirstRow(R"(
        SELECT *, cool(subscription_until) AS SubscriptionCool, cool(quick_view_until) AS QuickViewCool,
               (SELECT count(*) FROM player WHERE ClubID = club.ID) AS PlayerCount
        FROM club WHERE ID = ?)",
                                       {clubId});
    Require(row.has_value(), "no such club");
    auto club = row->As<CClubInfo>();
    for (const Meter& meter : kMeters) {
        // The remainder gives the right wait even when whole points are due that Refill has not
        // yet added: 150 seconds at 60 a point is 30 waited and 30 to go. At or over the limit the
        // wait is 0.
        const int waited = static_cast<int>((world.now - row->Int64(meter.since)) % meter.secondsAPoint);
        club.Set(meter.cool, club.Int(meter.points) < meter.limit ? meter.secondsAPoint - waited : 0);
    }
    return club;
}

int FindClubByName(World& world, std::string_view name) {
    return world.db.Int("SELECT ID FROM club WHERE Name = ?", {name});
}

const std::string& ClubNameArgument(const Call& call, std::string_view field) {
    const std::string& name = call.Text(field, kMaxNameLength);
    // Spaces at either end or two in a row are refused, so that names cannot differ by those
    // alone. The comma is barred because BoastText splits its line at commas.
    Require(!name.empty() && Trim(name) == name && !Contains(name, "  ") &&
                name.find_first_of(R"("()+-:<=>[\]{},)") == std::string::npos,
            "not a name for a club");
    // A chat line begins with its sender's name, and these beginnings mark a notice or a badge line.
    Require(!name.starts_with("#N@") && !name.starts_with("/"), "a name that reads as a notice or a badge");
    return name;
}

// The enum's name is used as the column name, so a field without a column makes the statement
// fail. The value is stored as given, without the cap that Earn applies.
void SetClubField(World& world, int clubId, ClubField field, SqlValue value) {
    world.db.Run(fmt::format("UPDATE club SET {} = ? WHERE ID = ?", EnumName(field)), {value, clubId});
}

// Relies on the nine roles being consecutive in the enum, starting at Captain. The second
// condition leaves roles held by other players alone.
void DropRolesOf(World& world, int clubId, int playerId) {
    constexpr int kRoles = 9;
    for (int role = 0; role < kRoles; ++role) {
        const auto field = EnumName(ClubField::Captain + role);
        world.db.Run(fmt::format("UPDATE club SET {0} = 0 WHERE ID = ? AND {0} = ?", field),
                     {clubId, playerId});
    }
}

// The cap is applied within the update: 999,999,990 plus 20 becomes 999,999,999, and the excess is
// lost.
void Earn(World& world, int clubId, ClubField field, int amount) {
    Require(amount >= 0, "negative income");
    world.db.Run(fmt::format("UPDATE club SET {0} = min({0} + ?, ?) WHERE ID = ?", EnumName(field)),
                 {amount, kMaxAmount, clubId});
}

// The test and the deduction are one statement, so the count cannot fall below zero. With 100 GP
// and a price of 150 no row matches, nothing changes and the result is false.
bool Spend(World& world, int clubId, ClubField field, int amount) {
    Require(amount >= 0, "negative price");
    return world.db.Run(
               fmt::format("UPDATE club SET {0} = {0} - ?1 WHERE ID = ?2 AND {0} >= ?1", EnumName(field)),
               {amount, clubId}) > 0;
}

// LoadClub reads the points as stored, so these replies show newly due points only after the
// catch-up step has run Refill.
Feature ClubsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MyClubData, MyClubData},
                      {eKZPMessage::MyClubInfo, MyClubInfo},
                      {eKZPMessage::MyClubState, MyClubInfo},
                      {eKZPMessage::UpdateMannerPoint, MyClubInfo}},
            .onCatchUp = Refill};
}

} // namespace prxm2::server
