// The club's seven buildings. One is upgraded at a time, for SP and building permits, and none grows past the
// office (building 1). Some yield a reward every so often, which the club collects by mail.

#include "standins/server/features/Buildings.h"

#include "net/records/ClubRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Mail.h"

namespace prxm2::server {
namespace {

constexpr int kBuildingCount = 7;
constexpr int kTopLevel = 50;
constexpr int kPermit = 201;

/// Its level is the limit for the others, and each of its levels pays once when it is reached.
constexpr int kOffice = 1;

constexpr int kSponsorsLounge = 3;
constexpr int kTrainingGround = 4;

/// The titles of the mails that pay the buildings' rewards, by building.
constexpr MailTitle kRewardTitles[kBuildingCount] = {
    MailTitle::ClubOfficeExpansion, MailTitle::StadiumGateMoney,   MailTitle::SponsorsLounge,
    MailTitle::TrainingGround,      MailTitle::ScoutingCentreFind, MailTitle::AcademyExpCards,
    MailTitle::FanShopSales};

// `built_at` is set while an upgrade is under way, and `reward_at` while the building yields a reward.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS building (
        club INT REFERENCES club ON DELETE CASCADE, ID INT, Level INT NOT NULL, built_at INT, reward_at INT,
        PRIMARY KEY (club, ID))
)";

void LayFoundations(World& world, int clubId) {
    for (int id = 1; id <= kBuildingCount; ++id)
        world.db.Run("INSERT OR IGNORE INTO building (club, ID, Level) VALUES (?, ?, ?)",
                     {clubId, id, id == kOffice ? 1 : 0});
}

Row Building(Call& call, int id) {
    LayFoundations(call, call.clubId);
    return *call.db.FirstRow("SELECT * FROM building WHERE club = ? AND ID = ?", {call.clubId, id});
}

int BuildIdArgument(Call& call) {
    return call.Int("BuildID", 1, kBuildingCount);
}

/// The minutes between two rewards of a building at that level; 0 when it yields none.
int RewardTick(World& world, int id, int level) {
    return level > 0 ? world.tables.GetBuilding(level).iTick[id - 1] : 0;
}

Answer BuildingList(Call& call) {
    LayFoundations(call, call.clubId);
    return Answer().With(call.db.List<CBuildingList>(R"(
        SELECT ID, Level, built_at NOTNULL AS Build, cool(built_at) AS BuildCool,
               reward_at NOTNULL AS Reward, cool(reward_at) AS RewardCool
        FROM building WHERE club = ? ORDER BY ID)",
                                                     {call.clubId}));
}

Answer BuildingUpgrade(Call& call) {
    const int id = BuildIdArgument(call);
    const int level = Building(call, id).Int("Level");
    Require(call.db.Int("SELECT count(*) FROM building WHERE club = ? AND built_at NOTNULL", {call.clubId}) ==
                0,
            "an upgrade under way");
    Require(level < kTopLevel && call.tables.m_mapBuilding.contains(level + 1), "the top level");
    Require(id == kOffice || level < Building(call, kOffice).Int("Level"),
            "a building as high as the office");
    const sDataBuilding& next = call.tables.GetBuilding(level + 1);
    Require(Spend(call, call.clubId, ClubField::SP, next.iSP), "too little SP");
    Require(TakeItem(call, call.clubId, kPermit, next.iExpantion), "too few permits");
    call.db.Run("UPDATE building SET built_at = ? WHERE club = ? AND ID = ?",
                {call.now + next.iDuration * kMinute, call.clubId, id});
    Report(call, call.clubId, Deed::Building);
    return {};
}

/// A building that yields rewards starts its first wait when it reaches level 1.
Answer BuildingUpgradeComplete(Call& call) {
    const int id = BuildIdArgument(call);
    const Row building = Building(call, id);
    Require(building.Text("built_at") != "" && building.Int64("built_at") <= call.now, "no upgrade finished");
    const int level = building.Int("Level") + 1;
    call.db.Run("UPDATE building SET Level = ?, built_at = NULL WHERE club = ? AND ID = ?",
                {level, call.clubId, id});
    if (const int tick = RewardTick(call, id, level); tick > 0 && building.Text("reward_at") == "")
        call.db.Run("UPDATE building SET reward_at = ? WHERE club = ? AND ID = ?",
                    {call.now + tick * kMinute, call.clubId, id});
    if (id == kOffice) {
        const sDataBuilding& row = call.tables.GetBuilding(level);
        if (row.iParam1[0] != 0 && row.iParam2[0] > 0)
            SendMail(call, call.clubId, kRewardTitles[0], row.iParam1[0], row.iParam2[0]);
    }
    return {};
}

/// Mails the reward of the building's level and starts the next wait.
Answer BuildingReward(Call& call) {
    const int id = BuildIdArgument(call);
    const Row building = Building(call, id);
    Require(building.Text("reward_at") != "" && building.Int64("reward_at") <= call.now, "no reward ready");
    const int level = building.Int("Level");
    const sDataBuilding& row = call.tables.GetBuilding(level);
    SendMail(call, call.clubId, kRewardTitles[id - 1], row.iParam1[id - 1], row.iParam2[id - 1]);
    const int tick = RewardTick(call, id, level);
    call.db.Run("UPDATE building SET reward_at = ? WHERE club = ? AND ID = ?",
                {tick > 0 ? SqlValue(call.now + tick * kMinute) : SqlValue(nullptr), call.clubId, id});
    return {};
}

/// The first parameter of the building's row at its level, which is its effect; 0 below level 1.
int FirstParameter(World& world, int clubId, int id) {
    const int level = world.db.Int("SELECT Level FROM building WHERE club = ? AND ID = ?", {clubId, id});
    return level > 0 ? world.tables.GetBuilding(level).iParam1[id - 1] : 0;
}

} // namespace

int CampTimeCut(World& world, int clubId) {
    return std::clamp(FirstParameter(world, clubId, kTrainingGround), 0, 90);
}

int WinSPRaise(World& world, int clubId) {
    return std::max(0, FirstParameter(world, clubId, kSponsorsLounge));
}

Feature BuildingsFeature() {
    using Id = eKZPMessage;
    return {.schema = kSchema,
            .calls = {{Id::BuildingList, BuildingList},
                      {Id::BuildingUpgrade, BuildingUpgrade},
                      {Id::BuildingUpgradeComplete, BuildingUpgradeComplete},
                      {Id::BuildingReward, BuildingReward}},
            .onClubFounded = LayFoundations};
}

} // namespace prxm2::server
