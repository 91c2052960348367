// The tutorial missions, which the client reports as the user tries each part of the game.

#include "net/records/EventRecords.h"
#include "standins/server/features/Alarms.h"

namespace prxm2::server {
namespace {

constexpr int kFirstTutorialMission = 100'000;

// A row is a mission whose task is done.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS tutorial_mission (
        club INT REFERENCES club ON DELETE CASCADE, ID INT, Complete INT DEFAULT 0, PRIMARY KEY (club, ID))
)";

Answer MissionTutorialList(Call& call) {
    const auto cleared = call.db.List<CMissionTutorialList>(
        "SELECT ID, 1 AS Clear, Complete FROM tutorial_mission WHERE club = ?", {call.clubId});
    CMissionTutorialList missions;
    for (const sDataMission& mission : call.tables.m_mapMission) {
        if (mission.iID < kFirstTutorialMission)
            continue;
        const auto known = cleared.Find(eKZPMSGMissionTutorial::ID, mission.iID);
        missions.rows.push_back(known ? known : std::make_shared<CMissionTutorial>());
        missions.rows.back()->Set(eKZPMSGMissionTutorial::ID, mission.iID);
    }
    return Answer().With(missions);
}

Answer MissionTutorialClear(Call& call) {
    const int missionId = call.Int("MissionTutorialClearID", kFirstTutorialMission);
    Require(call.tables.m_mapMission.contains(missionId), "no such mission");
    if (call.db.Run("INSERT OR IGNORE INTO tutorial_mission (club, ID) VALUES (?, ?)",
                    {call.clubId, missionId}) == 0)
        return Refusal::MissionTutorialClear_AlreadyClear;
    RaiseAlarm(call, call.clubId, eKZPMSGClubAlarm::Mission);
    return {};
}

} // namespace

Feature MissionsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MissionTutorialList, MissionTutorialList},
                      {eKZPMessage::MissionTutorialClear, MissionTutorialClear}}};
}

} // namespace prxm2::server
