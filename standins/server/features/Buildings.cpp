// The club's seven buildings.

#include "net/records/ClubRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {
namespace {

constexpr int kBuildingCount = 7;

/// Its level is the limit for the others.
constexpr int kMainBuilding = 1;

// `built_at` is set while an upgrade is under way, and `reward_at` while the building yields a reward.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS building (
        club INT REFERENCES club ON DELETE CASCADE, ID INT, Level INT NOT NULL, built_at INT, reward_at INT,
        PRIMARY KEY (club, ID))
)";

Answer BuildingList(Call& call) {
    return Answer().With(call.db.List<CBuildingList>(R"(
        SELECT ID, Level, built_at NOTNULL AS Build, cool(built_at) AS BuildCool,
               reward_at NOTNULL AS Reward, cool(reward_at) AS RewardCool
        FROM building WHERE club = ? ORDER BY ID)",
                                                     {call.clubId}));
}

void LayFoundations(World& world, int clubId) {
    for (int id = 1; id <= kBuildingCount; ++id)
        world.db.Run("INSERT INTO building (club, ID, Level) VALUES (?, ?, ?)",
                     {clubId, id, id == kMainBuilding ? 1 : 0});
}

} // namespace

Feature BuildingsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::BuildingList, BuildingList}},
            .onClubFounded = LayFoundations};
}

} // namespace prxm2::server
