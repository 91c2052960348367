// The missions: daily ones that start afresh each day, chains of achievements, and the tutorial missions,
// which the client reports as the user tries each part of the game. Progress is counted from what the
// other features report (Deeds.h); each reward is sent by mail.

#include <map>
#include <set>

#include "net/records/EventRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Mail.h"

namespace prxm2::server {
namespace {

// The id alone tells a mission's kind: 1 to 999 is daily, 1000 to 99,999 belongs to an achievement
// chain, and 100,000 upward is a tutorial mission. Each kind has its own SQL table and its own
// calls, so moving a bound here moves missions to other rows and handlers.
constexpr int kLastDailyMission = 999;
constexpr int kChainLength = 1'000; ///< achievement chain k holds the ids 1000k + 1 onward
constexpr int kFirstTutorialMission = 100'000;

// `mission_daily` counts a daily mission on one day; other days' rows are left behind. `mission_chain`
// counts an achievement chain, and keeps the last mission of it whose reward was taken.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS tutorial_mission (
        club INT REFERENCES club ON DELETE CASCADE, ID INT, Complete INT DEFAULT 0, PRIMARY KEY (club, ID));
    CREATE TABLE IF NOT EXISTS mission_daily (
        club INT REFERENCES club ON DELETE CASCADE, day INT, ID INT, Count INT NOT NULL DEFAULT 0,
        Complete INT NOT NULL DEFAULT 0, PRIMARY KEY (club, day, ID));
    CREATE TABLE IF NOT EXISTS mission_chain (
        club INT REFERENCES club ON DELETE CASCADE, chain INT, Count INT NOT NULL DEFAULT 0,
        CompleteID INT NOT NULL DEFAULT 0, PRIMARY KEY (club, chain))
)";

// Zero and negative ids are of no kind, so a claim that names one fails the check in
// `ClaimedMission`.
bool IsDaily(int id) {
    return id > 0 && id <= kLastDailyMission;
}

bool IsAchievement(int id) {
    return id > kLastDailyMission && id < kFirstTutorialMission;
}

// Integer division: 2001 and 2999 both give chain 2, and 3000 already gives chain 3.
int ChainOf(int id) {
    return id / kChainLength;
}

/// What the table's counter names, as the deed that counts for it. The tutorial's counter has none.
std::optional<Deed> CounterDeed(std::string_view counter) {
    // The names must match the mission table's text exactly. The keys are views of string
    // literals, which last as long as the program, so the static map may hold them.
    static const std::map<std::string_view, Deed> kCounters = {
        {"matchPlay", Deed::MatchPlayed},
        {"matchWin", Deed::MatchWon},
        {"goal", Deed::Goal},
        {"arcadeWin", Deed::ArcadeWon},
        {"nationalWin", Deed::NationalWon},
        {"rankingPlay", Deed::RankingPlayed},
        {"leaguePlay", Deed::LeaguePlayed},
        {"cardGet", Deed::CardGot},
        {"training", Deed::Training},
        {"breakthrough", Deed::Breakthrough},
        {"building", Deed::Building},
        {"present", Deed::Present},
        {"gpSpent", Deed::GPSpent},
    };
    const auto found = kCounters.find(counter);
    // An unknown name gives an empty optional, which equals no deed, so `CountDeed` passes over
    // such a mission.
    return found == kCounters.end() ? std::nullopt : std::optional(found->second);
}

/// The last mission of each achievement chain, by chain.
std::map<int, int> ChainEnds(const GameTables& tables) {
    std::map<int, int> ends;
    for (const sDataMission& mission : tables.m_mapMission) {
        // A chain seen for the first time starts at 0 through `operator[]`, so the order of the
        // missions in the table does not matter.
        if (IsAchievement(mission.iID))
            ends[ChainOf(mission.iID)] = std::max(ends[ChainOf(mission.iID)], mission.iID);
    }
    return ends;
}

/// The mission of a chain whose reward is the next to take.
int NextOfChain(int chain, int completeId) {
    // A `completeId` of 0 means that nothing of the chain was taken yet. Chain 2 starts at 2001,
    // and after 2001 comes 2002, so the ids of a chain must run without gaps. Past the last
    // mission the result names none in the table, so callers have to check it.
    return completeId != 0 ? completeId + 1 : chain * kChainLength + 1;
}

int DailyCount(World& world, int clubId, int id) {
    return world.db.Int("SELECT Count FROM mission_daily WHERE club = ? AND day = ? AND ID = ?",
                        {clubId, DayOf(world.now), id});
}

// Walks the mission table rather than the stored rows, so a mission that the club has not begun
// today is listed too. The day is part of the key, which is what makes the counts start afresh
// without any clearing.
CMissionDailyList DailyList(World& world, int clubId) {
    const auto today = world.db.List<CMissionDailyList>(
        "SELECT ID, Count, Complete FROM mission_daily WHERE club = ? AND day = ?",
        {clubId, DayOf(world.now)});
    CMissionDailyList missions;
    for (const sDataMission& mission : world.tables.m_mapMission) {
        if (!IsDaily(mission.iID))
            continue;
        const auto known = today.Find(eKZPMSGMissionDaily::ID, mission.iID);
        // A mission without a row today gets a new record, which carries nothing but the id set
        // below.
        missions.rows.push_back(known ? known : std::make_shared<CMissionDaily>());
        missions.rows.back()->Set(eKZPMSGMissionDaily::ID, mission.iID);
    }
    return missions;
}

CMissionList ChainList(World& world, int clubId) {
    CMissionList chains;
    for (const auto& [chain, maxId] : ChainEnds(world.tables)) {
        const auto row = world.db.FirstRow(
            "SELECT Count, CompleteID FROM mission_chain WHERE club = ? AND chain = ?", {clubId, chain});
        auto& record = *chains.rows.emplace_back(std::make_shared<CMission>());
        // The record has no field for the chain itself; `AnyCollectable` gets it back from this id
        // with `ChainOf`.
        record.Set(eKZPMSGMission::MaxID, maxId);
        record.Set(eKZPMSGMission::Count, row ? row->Int("Count") : 0);
        record.Set(eKZPMSGMission::CompleteID, row ? row->Int("CompleteID") : 0);
    }
    return chains;
}

// A row in `tutorial_mission` exists only once the mission is cleared, hence the constant 1 for
// `Clear`. `Complete` tells whether its reward was taken too.
CMissionTutorialList TutorialList(World& world, int clubId) {
    const auto cleared = world.db.List<CMissionTutorialList>(
        "SELECT ID, 1 AS Clear, Complete FROM tutorial_mission WHERE club = ?", {clubId});
    CMissionTutorialList missions;
    for (const sDataMission& mission : world.tables.m_mapMission) {
        if (mission.iID < kFirstTutorialMission)
            continue;
        const auto known = cleared.Find(eKZPMSGMissionTutorial::ID, mission.iID);
        missions.rows.push_back(known ? known : std::make_shared<CMissionTutorial>());
        missions.rows.back()->Set(eKZPMSGMissionTutorial::ID, mission.iID);
    }
    return missions;
}

/// Whether some reward waits to be taken, which is what the club's mission alarm tells.
bool AnyCollectable(World& world, int clubId) {
    for (const auto& daily : DailyList(world, clubId)) {
        const sDataMission& mission = world.tables.GetMission(daily->Int(eKZPMSGMissionDaily::ID));
        if (!daily->Int(eKZPMSGMissionDaily::Complete) &&
            daily->Int(eKZPMSGMissionDaily::Count) >= mission.iCount)
            return true;
    }
    for (const auto& chain : ChainList(world, clubId)) {
        const int completeId = chain->Int(eKZPMSGMission::CompleteID);
        const int next = NextOfChain(ChainOf(chain->Int(eKZPMSGMission::MaxID)), completeId);
        // If chain 2 ends at 2003 and 2003 was taken, the chain is finished and there is no 2004
        // to look up. The `contains` test must come before `GetMission`, as a gap in the ids would
        // also lead to a mission that is not there.
        if (completeId != chain->Int(eKZPMSGMission::MaxID) && world.tables.m_mapMission.contains(next) &&
            chain->Int(eKZPMSGMission::Count) >= world.tables.GetMission(next).iCount)
            return true;
    }
    return world.db.Int("SELECT count(*) FROM tutorial_mission WHERE club = ? AND Complete = 0", {clubId}) >
           0;
}

/// Adds the deed to every daily mission and chain that counts it.
void CountDeed(World& world, int clubId, Deed deed, int amount) {
    // The missions of a chain share one counter, so a deed may count only once per chain. If 2001,
    // 2002 and 2003 all count goals, two goals add 2 to chain 2, not 6.
    std::set<int> chains;
    bool counted = false;
    for (const sDataMission& mission : world.tables.m_mapMission) {
        if (CounterDeed(mission.szDesc) != deed)
            continue;
        if (IsDaily(mission.iID)) {
            // The count stops at the mission's goal, on the first deed of the day as on later
            // ones: with a goal of 3, a count of 2 and an amount of 2, min(2 + 2, 3) stores 3.
            world.db.Run(R"(INSERT INTO mission_daily (club, day, ID, Count) VALUES (?1, ?2, ?3, min(?4, ?5))
                            ON CONFLICT DO UPDATE SET Count = min(Count + ?4, ?5))",
                         {clubId, DayOf(world.now), mission.iID, amount, mission.iCount});
            counted = true;
        } else if (IsAchievement(mission.iID) && chains.insert(ChainOf(mission.iID)).second) {
            // Taking a reward does not reset this count: it runs on toward the later missions of
            // the chain, so it can't be capped at one mission's goal. The fixed cap keeps the sum
            // within a 32-bit int.
            world.db.Run(R"(INSERT INTO mission_chain (club, chain, Count) VALUES (?1, ?2, ?3)
                            ON CONFLICT DO UPDATE SET Count = min(Count + ?3, 1000000000))",
                         {clubId, ChainOf(mission.iID), amount});
            counted = true;
        }
    }
    // Asked after the loop, when all counts are stored. It looks for any reward that waits, not
    // just one that this deed earned, so later counted deeds raise the alarm again while a reward
    // is left untaken.
    if (counted && AnyCollectable(world, clubId))
        RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Mission);
}

// Checks nothing itself: each caller first makes sure that the reward is due and marks it as
// taken.
void PayReward(Call& call, const sDataMission& mission) {
    SendMail(call, call.clubId, MailTitle::MissionReward, mission.iItemID, mission.iItemCount);
}

/// The mission that a claim names, of the kind that the call is for.
const sDataMission& ClaimedMission(Call& call, std::string_view field, bool (*isOfKind)(int)) {
    const int id = call.Int(field, 1);
    // The kind is checked because each claim call reads its own SQL table: 2001 sent to the daily
    // call is turned down here and never looked up in `mission_daily`.
    Require(isOfKind(id) && call.tables.m_mapMission.contains(id), "no such mission");
    return call.tables.GetMission(id);
}

Answer MissionAllList(Call& call) {
    return Answer()
        .With(DailyList(call, call.clubId))
        .With(ChainList(call, call.clubId))
        .With(TutorialList(call, call.clubId));
}

Answer MissionDailyList(Call& call) {
    return Answer().With(DailyList(call, call.clubId));
}

Answer MissionList(Call& call) {
    return Answer().With(ChainList(call, call.clubId));
}

Answer MissionTutorialList(Call& call) {
    return Answer().With(TutorialList(call, call.clubId));
}

Answer MissionDailyComplete(Call& call) {
    const sDataMission& mission = ClaimedMission(call, "MissionDailyCompleteID", IsDaily);
    const int day = DayOf(call.now);
    // Tested before the count, since a mission already taken still has its full count and would
    // otherwise pay again. Only today's row is read, so a reward left from yesterday can't be
    // claimed.
    if (call.db.Int("SELECT Complete FROM mission_daily WHERE club = ? AND day = ? AND ID = ?",
                    {call.clubId, day, mission.iID}))
        return Refusal::MissionDailyComplete_AlreadyComplete;
    if (DailyCount(call, call.clubId, mission.iID) < mission.iCount)
        return Refusal::MissionDailyComplete_IsNotClear;
    // The row is usually there from `CountDeed`, and only `Complete` changes. The insert serves a
    // mission with a goal of zero, which can be claimed before any deed has made a row.
    call.db.Run(R"(INSERT INTO mission_daily (club, day, ID, Complete) VALUES (?, ?, ?, 1)
                   ON CONFLICT DO UPDATE SET Complete = 1)",
                {call.clubId, day, mission.iID});
    PayReward(call, mission);
    return {};
}

/// Only the next mission of a chain can be taken; those before it have been.
Answer MissionComplete(Call& call) {
    const sDataMission& mission = ClaimedMission(call, "MissionCompleteID", IsAchievement);
    const int chain = ChainOf(mission.iID);
    const auto row = call.db.FirstRow(
        "SELECT Count, CompleteID FROM mission_chain WHERE club = ? AND chain = ?", {call.clubId, chain});
    const int completeId = row ? row->Int("CompleteID") : 0;
    if (completeId != 0 && mission.iID <= completeId)
        return Refusal::MissionComplete_AlreadyComplete;
    // With `CompleteID` at 2002, a claim for 2001 or 2002 was answered above, 2003 passes if the
    // count reaches its goal, and 2004 is refused however high the count is. `!row` must stand
    // before the count is read, and it also ensures that the update below finds a row.
    if (mission.iID != NextOfChain(chain, completeId) || !row || row->Int("Count") < mission.iCount)
        return Refusal::MissionComplete_IsNotClear;
    call.db.Run("UPDATE mission_chain SET CompleteID = ? WHERE club = ? AND chain = ?",
                {mission.iID, call.clubId, chain});
    PayReward(call, mission);
    return {};
}

Answer MissionTutorialClear(Call& call) {
    const int missionId = call.Int("MissionTutorialClearID", kFirstTutorialMission);
    Require(call.tables.m_mapMission.contains(missionId), "no such mission");
    // The primary key makes a second report of the same mission insert nothing, and zero changed
    // rows tell that it was cleared before.
    if (call.db.Run("INSERT OR IGNORE INTO tutorial_mission (club, ID) VALUES (?, ?)",
                    {call.clubId, missionId}) == 0)
        return Refusal::MissionTutorialClear_AlreadyClear;
    // A newly cleared mission always has a reward waiting, so there is no need to ask
    // `AnyCollectable`.
    RaiseAlarm(call, call.clubId, eKZPMSGClubAlarm::Mission);
    return {};
}

Answer MissionTutorialComplete(Call& call) {
    const sDataMission& mission =
        ClaimedMission(call, "MissionTutorialCompleteID", [](int id) { return id >= kFirstTutorialMission; });
    const auto row = call.db.FirstRow("SELECT Complete FROM tutorial_mission WHERE club = ? AND ID = ?",
                                      {call.clubId, mission.iID});
    // No row means that the mission was never reported as cleared, which gets a different refusal
    // from a reward already taken.
    if (!row)
        return Refusal::MissionTutorialComplete_IsNotClear;
    if (row->Int("Complete"))
        return Refusal::MissionTutorialComplete_AlreadyComplete;
    call.db.Run("UPDATE tutorial_mission SET Complete = 1 WHERE club = ? AND ID = ?",
                {call.clubId, mission.iID});
    PayReward(call, mission);
    return {};
}

} // namespace

Feature MissionsFeature() {
    using Id = eKZPMessage;
    // Daily and chain counts grow only through `onDeed`; the calls list them or mark rewards as
    // taken.
    return {.schema = kSchema,
            .calls = {{Id::MissionAllList, MissionAllList},
                      {Id::MissionDailyList, MissionDailyList},
                      {Id::MissionDailyComplete, MissionDailyComplete},
                      {Id::MissionList, MissionList},
                      {Id::MissionComplete, MissionComplete},
                      {Id::MissionTutorialList, MissionTutorialList},
                      {Id::MissionTutorialClear, MissionTutorialClear},
                      {Id::MissionTutorialComplete, MissionTutorialComplete}},
            .onDeed = CountDeed};
}

} // namespace prxm2::server
