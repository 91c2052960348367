// The end of a match: its score, what the mode makes of a win, and the reward that a win earns once.

#include <set>

#include <fmt/core.h>

#include "net/records/MatchRecords.h"
#include "standins/server/features/Arcade.h"
#include "standins/server/features/Buildings.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Matches.h"
#include "standins/server/features/NationalTeams.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kMaxGoals = 99;
constexpr int kMaxRecords = 18;
constexpr int kSP = 2;
constexpr int kItemRewards = 2; ///< beside the SP

/// The match that a report names. The client sends back what it was told when the match started, so any
/// other type or opponent is not the client's.
Row FindReportedMatch(Call& call) {
    const int resultId = call.Int("MatchResultID");
    const int type = call.Int("MatchType", 0, kLastMatchType);
    const int opponent = call.Int("MatchClubID");
    const auto match = call.db.FirstRow(R"(
        SELECT m.ID, m.MatchType, m.AwayClubID, s.HomeScore, s.AwayScore, s.rewarded, s.ID IS NOT NULL AS closed
        FROM match_result m LEFT JOIN match_score s ON s.ID = m.ID WHERE m.ID = ? AND m.HomeClubID = ?)",
                                        {resultId, call.clubId});
    Require(match && match->Int("MatchType") == type && match->Int("AwayClubID") == opponent,
            "not a match of the club");
    return *match;
}

/// The season columns of the cards, which the player records rank: the squad played the match.
constexpr std::string_view SeasonColumns(eKZPMatchType type) {
    return type == eKZPMatchType::WorldRanking ? "WorldRankingSeason" : "NimbraLeagueSeason";
}

void CountSeasonMatch(Call& call, eKZPMatchType type) {
    call.db.Run(fmt::format("UPDATE player SET {0}Match = {0}Match + 1 WHERE ClubID = ? AND Formation < ?",
                            SeasonColumns(type)),
                {call.clubId, kTrainingSlot});
}

/// The club's goals are all that its cards can be credited with, as scorers and as providers; a card named
/// twice is credited once.
void RecordScorers(Call& call, int resultId, eKZPMatchType type, int clubGoals) {
    const int count = call.Int("RecordCount", 0, kMaxRecords);
    const auto players = call.Ints("RecordPlayerID", count);
    const auto sentGoals = call.Ints("RecordGoal", count, 0, kMaxGoals);
    const auto sentAssists = call.Ints("RecordAssist", count, 0, kMaxGoals);
    int goalsLeft = clubGoals;
    int assistsLeft = clubGoals;
    std::set<int> credited;
    for (int index = 0; index < count; ++index) {
        // A card sold since the match has nobody to credit.
        if (!FindPlayer(call, call.clubId, players[index]) || !credited.insert(players[index]).second)
            continue;
        const int goals = std::min(sentGoals[index], goalsLeft);
        const int assists = std::min(sentAssists[index], assistsLeft);
        goalsLeft -= goals;
        assistsLeft -= assists;
        call.db.Run("INSERT OR REPLACE INTO match_scorer VALUES (?, ?, ?, ?)",
                    {resultId, players[index], goals, assists});
        if (type == eKZPMatchType::WorldRanking || type == eKZPMatchType::NimbraLeague) {
            call.db.Run(
                fmt::format("UPDATE player SET {0}Goal = {0}Goal + ?, {0}Assist = {0}Assist + ? WHERE ID = ?",
                            SeasonColumns(type)),
                {goals, assists, players[index]});
        }
    }
}

/// What the missions and events count of a match, once it is closed.
void ReportMatch(Call& call, eKZPMatchType type, int home, int away) {
    const bool won = home > away;
    Report(call, call.clubId, Deed::MatchPlayed);
    if (won)
        Report(call, call.clubId, Deed::MatchWon);
    Report(call, call.clubId, Deed::Goal, home);
    if (won && type == eKZPMatchType::Arcade)
        Report(call, call.clubId, Deed::ArcadeWon);
    if (won && type == eKZPMatchType::AMatch)
        Report(call, call.clubId, Deed::NationalWon);
    if (type == eKZPMatchType::WorldRanking)
        Report(call, call.clubId, Deed::RankingPlayed);
    if (type == eKZPMatchType::NimbraLeague)
        Report(call, call.clubId, Deed::LeaguePlayed);
}

/// Param 1 tells a report that arrives again, such as a stored result sent after a restart, that the match
/// was closed before. It is no error, so that the client goes on to ask for a win's reward.
Answer MatchResult(Call& call) {
    const Row match = FindReportedMatch(call);
    const int home = call.Int("HomeScore", 0, kMaxGoals);
    const int away = call.Int("AwayScore", 0, kMaxGoals);
    if (match.Int("closed"))
        return Answer().WithParam(1);
    const int resultId = match.Int("ID");
    CloseMatch(call, resultId, home, away);
    const auto type = static_cast<eKZPMatchType>(match.Int("MatchType"));
    if (type == eKZPMatchType::WorldRanking || type == eKZPMatchType::NimbraLeague)
        CountSeasonMatch(call, type);
    if (call.Has("RecordCount"))
        RecordScorers(call, resultId, type, home);
    if (home > away && type == eKZPMatchType::Arcade)
        WinArcadeStage(call, call.clubId, match.Int("AwayClubID"));
    if (home > away && type == eKZPMatchType::AMatch)
        WinNationalTeam(call, call.clubId, match.Int("AwayClubID"));
    ReportMatch(call, type, home, away);
    return Answer().With(LoadClub(call, call.clubId)).With(LoadPlayers(call, call.clubId)).WithParam(0);
}

struct RewardRow {
    int key = 0;
    int level = 0; ///< of a national team, from 1
};

/// Arcade stages have a row each, and national teams one for all their levels. Other opponents have none.
std::optional<RewardRow> RewardRowOf(World& world, int type, int opponent) {
    RewardRow row;
    if (type == static_cast<int>(eKZPMatchType::Arcade))
        row.key = opponent;
    else if (type == static_cast<int>(eKZPMatchType::AMatch))
        row = {opponent / kNationalTeamKey * kNationalTeamKey, opponent % kNationalTeamKey + 1};
    if (row.key == 0 || !world.tables.m_mapMatchReward.contains(row.key))
        return std::nullopt;
    return row;
}

/// SP between the row's bounds, with what the sponsors' lounge adds, and items drawn from those that the row
/// offers.
CMatchReward DrawReward(World& world, int clubId, const RewardRow& row) {
    const sDataMatchReward& table = world.tables.GetMatchReward(row.key);
    const int sp = world.random.Range(table.iSPMin, table.iSPMax + 1);
    std::vector<std::pair<int, int>> rewards{{kSP, sp + sp * WinSPRaise(world, clubId) / 10'000}};
    std::vector<int> offered;
    for (int slot = 0; slot < sDataMatchReward::kItemCount; ++slot) {
        if (table.itemList[slot] != 0)
            offered.push_back(slot);
    }
    for (int draw = 0; draw < kItemRewards && !offered.empty(); ++draw) {
        const auto slot = offered.begin() + world.random.Range(0, static_cast<int>(offered.size()));
        rewards.emplace_back(GameTables::m_matchRewardItemIDs[*slot],
                             table.itemList[*slot] + row.level * table.itemFunc[*slot]);
        offered.erase(slot);
    }

    CMatchReward reward;
    int field = static_cast<int>(eKZPMSGMatchReward::ItemID1);
    for (const auto& [itemId, count] : rewards) {
        Grant(world, clubId, itemId, count);
        reward.Set(static_cast<eKZPMSGMatchReward>(field), itemId);
        reward.Set(static_cast<eKZPMSGMatchReward>(field + 1), count);
        reward.Set(static_cast<eKZPMSGMatchReward>(field + 2), 0);
        field += 3;
    }
    return reward;
}

Answer MatchReward(Call& call) {
    const Row match = FindReportedMatch(call);
    if (!match.Int("closed") || match.Int("HomeScore") <= match.Int("AwayScore"))
        return Refusal::MatchReward_LoseMatch;
    if (match.Int("rewarded"))
        return Refusal::MatchReward_AlreadyReward;
    call.db.Run("UPDATE match_score SET rewarded = 1 WHERE ID = ?", {match.Int("ID")});
    const auto row = RewardRowOf(call, match.Int("MatchType"), match.Int("AwayClubID"));
    CMatchReward reward = row ? DrawReward(call, call.clubId, *row) : CMatchReward();
    reward.Set(eKZPMSGMatchReward::ID, match.Int("ID"));
    return Answer().With(reward);
}

} // namespace

Feature ResultsFeature() {
    return {.calls = {{eKZPMessage::MatchResult, MatchResult}, {eKZPMessage::MatchReward, MatchReward}}};
}

} // namespace prxm2::server
