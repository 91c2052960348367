// The arcade ladder: which stages a club has won, which of their five missions it has met, and which of
// their rewards it has collected. A stage's progress is the number of its missions met.

#include "standins/server/features/Arcade.h"

#include <fmt/core.h>

#include "net/records/MatchRecords.h"
#include "standins/server/features/Inventory.h"

namespace prxm2::server {
namespace {

constexpr int kMissions = 5;
constexpr int kAllCollected = kMissions; ///< the row of the arcade-mission table for collecting all five
constexpr int kStagesATab = 1000;

using Mission = eKZPMSGArcadeMission;

// A row is a stage that the club has won at least once.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS arcade_stage (
        club INT REFERENCES club ON DELETE CASCADE, ID INT,
        Clear0 INT DEFAULT 0, Complete0 INT DEFAULT 0, Clear1 INT DEFAULT 0, Complete1 INT DEFAULT 0,
        Clear2 INT DEFAULT 0, Complete2 INT DEFAULT 0, Clear3 INT DEFAULT 0, Complete3 INT DEFAULT 0,
        Clear4 INT DEFAULT 0, Complete4 INT DEFAULT 0, PRIMARY KEY (club, ID))
)";

Mission ClearOf(int mission) {
    return static_cast<Mission>(static_cast<int>(Mission::Clear0) + 2 * mission);
}

Mission CompleteOf(int mission) {
    return static_cast<Mission>(static_cast<int>(Mission::Complete0) + 2 * mission);
}

/// The stage's row, with nothing met when the club has not won it yet.
CArcadeMission LoadStage(World& world, int clubId, int stageId) {
    const auto row =
        world.db.FirstRow("SELECT * FROM arcade_stage WHERE club = ? AND ID = ?", {clubId, stageId});
    CArcadeMission stage = row ? row->As<CArcadeMission>() : CArcadeMission();
    stage.Set(Mission::ID, stageId);
    return stage;
}

bool IsWon(World& world, int clubId, int stageId) {
    return LoadStage(world, clubId, stageId).Int(Mission::Clear0) == 1;
}

int StageArgument(const Call& call) {
    const int stageId = call.Int("ArcadeID");
    Require(call.tables.m_mapArcade.contains(stageId), "no such stage");
    return stageId;
}

Answer ArcadeInfo(Call& call) {
    std::map<int, int> progress;
    for (
        const Row& row : call.db.Rows(
            "SELECT ID, Clear0 + Clear1 + Clear2 + Clear3 + Clear4 AS progress FROM arcade_stage WHERE club = ?",
            {call.clubId}))
        progress[row.Int("ID")] = row.Int("progress");
    CArcadeList stages;
    for (const sDataArcade& stage : call.tables.m_mapArcade.Rows()) {
        auto& row = stages.rows.emplace_back(std::make_shared<CArcade>());
        row->Set(eKZPMSGArcade::ID, stage.iID);
        row->Set(eKZPMSGArcade::CompleteProgress, progress[stage.iID]);
    }
    // No arcade event runs here, so its cool-down is always over.
    return Answer().With(stages).WithParam(0);
}

Answer ArcadeMissionList(Call& call) {
    CArcadeMissionList list;
    list.rows.push_back(std::make_shared<CArcadeMission>(LoadStage(call, call.clubId, StageArgument(call))));
    return Answer().With(list);
}

Answer ArcadeMatchTeamInfo(Call& call) {
    RequireOpenStage(call, call.clubId, StageArgument(call));
    return {};
}

// The client reports the missions after every win, so a mission met before is no error.
Answer ArcadeMissionClear(Call& call) {
    const int stageId = StageArgument(call);
    const std::vector<int> met = call.Ints("ArcadeMissionClearIndex", kMissions, 0, 1);
    Require(IsWon(call, call.clubId, stageId), "the stage was never won");
    for (int mission = 0; mission < kMissions; ++mission) {
        call.db.Run(fmt::format("UPDATE arcade_stage SET {0} = max({0}, ?) WHERE club = ? AND ID = ?",
                                EnumName(ClearOf(mission))),
                    {met[mission], call.clubId, stageId});
    }
    return {};
}

/// Param is 1 when this reward was the last of the five, so that the bonus for all five came with it.
Answer ArcadeMissionComplete(Call& call) {
    const int stageId = StageArgument(call);
    const int mission = call.Int("ArcadeMissionCompleteIndex", 0, kMissions - 1);
    const CArcadeMission stage = LoadStage(call, call.clubId, stageId);
    if (stage.Int(ClearOf(mission)) != 1)
        return Refusal::ArcadeMissionComplete_IsNotClear;
    if (stage.Int(CompleteOf(mission)) == 1)
        return Refusal::ArcadeMissionComplete_AlreadyComplete;
    call.db.Run(fmt::format("UPDATE arcade_stage SET {} = 1 WHERE club = ? AND ID = ?",
                            EnumName(CompleteOf(mission))),
                {call.clubId, stageId});
    const sDataArcadeMission& reward = call.tables.m_mapArcadeMission.Get(mission);
    Grant(call, call.clubId, reward.iReward, reward.iRewardCount);

    int collected = 0;
    for (int other = 0; other < kMissions; ++other)
        collected += other == mission || stage.Int(CompleteOf(other)) == 1;
    if (collected < kMissions)
        return Answer().WithParam(0);
    // The harder the tab, the more the bonus gives, as the stage screen says.
    Grant(call, call.clubId, call.tables.m_mapArcadeMission.Get(kAllCollected).iReward,
          stageId / kStagesATab);
    return Answer().WithParam(1);
}

} // namespace

void RequireOpenStage(World& world, int clubId, int stageId) {
    const auto& stages = world.tables.m_mapArcade.Rows();
    const auto stage = std::ranges::find(stages, stageId, &sDataArcade::iID);
    Require(stage != stages.end(), "no such stage");
    Require(stage == stages.begin() || IsWon(world, clubId, std::prev(stage)->iID), "the stage is not open");
}

void WinArcadeStage(World& world, int clubId, int stageId) {
    world.db.Run(
        "INSERT INTO arcade_stage (club, ID, Clear0) VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET Clear0 = 1",
        {clubId, stageId});
}

Feature ArcadeFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::ArcadeInfo, ArcadeInfo},
                      {eKZPMessage::ArcadeMissionList, ArcadeMissionList},
                      {eKZPMessage::ArcadeMatchTeamInfo, ArcadeMatchTeamInfo},
                      {eKZPMessage::ArcadeMissionClear, ArcadeMissionClear},
                      {eKZPMessage::ArcadeMissionComplete, ArcadeMissionComplete}}};
}

} // namespace prxm2::server
