// Friends: requests, the friend list, presents by mail, friendlies between friends, and another club's card.
//
// A relation is kept from both sides, one row each: a request is Request for the club that sent it and
// Receive for the other, friends are Complete on both, and a withdrawal, a refusal or a delete removes both.

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "net/records/ClubRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Alarms.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/League.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Matches.h"
#include "standins/server/features/Players.h"
#include "standins/server/features/WorldRanking.h"

namespace prxm2::server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS friend (
        club INT NOT NULL REFERENCES club ON DELETE CASCADE, other INT NOT NULL REFERENCES club ON DELETE CASCADE,
        State INT NOT NULL, requested_at INT NOT NULL, presented_at INT DEFAULT 0,
        PRIMARY KEY (club, other))
)";

enum State { None = 0, Complete = 10, Request = 20, Receive = 30 };

constexpr int kFriendly = 0; ///< the match type
constexpr int kShownCandidates = 10;
constexpr int kShownFinds = 20;
constexpr size_t kMaxSearchLength = 24;
constexpr int kPresentItem = 2; ///< SP
constexpr int kPresentCount = 1000;
/// A computer club answers a request once it has waited this long.
constexpr Timestamp kComputerAnswerDelay = kMinute;
/// The chance that a computer club asks a user's club to be friends at its first login of a day.
constexpr float kComputerRequestChance = 0.5F;

// The rows of a list, as the club ?1 sees each club. A computer club is never away long: its last connection
// is made up from its id, so that its rows do not all say "days ago".
constexpr const char* kRows = R"(
    SELECT c.ID AS ClubID, c.Name AS ClubName, c.Nation AS ClubNation, c.Introduce AS ClubIntroduce,
           c.Emblem AS ClubEmblem, c.EmblemParam1 AS ClubEmblemParam1, c.EmblemParam2 AS ClubEmblemParam2,
           c.EmblemParam3 AS ClubEmblemParam3,
           CASE WHEN c.is_computer THEN (c.ID * 977) % 7200 ELSE max(now() - c.seen_at, 0) END AS ConnectTime,
           coalesce(f.State, 0) AS State,
           coalesce(strftime('%Y-%m-%d %H:%M', f.requested_at, 'unixepoch'), '') AS RequestTime,
           coalesce(f.presented_at / 86400 < now() / 86400, 0) AS Present,
           CASE WHEN f.presented_at / 86400 < now() / 86400 THEN 0 ELSE 86400 - now() % 86400 END AS PresentCool,
           NOT EXISTS (SELECT * FROM match_result m WHERE m.MatchType = 0 AND m.HomeClubID = ?1
                       AND m.AwayClubID = c.ID AND m.MatchTime / 86400 = now() / 86400) AS Match,
           (SELECT count(*) FROM match_result m JOIN match_score s ON s.ID = m.ID WHERE m.MatchType = 0 AND (
               (m.HomeClubID = ?1 AND m.AwayClubID = c.ID AND s.HomeScore > s.AwayScore) OR
               (m.HomeClubID = c.ID AND m.AwayClubID = ?1 AND s.AwayScore > s.HomeScore))) AS Win,
           (SELECT count(*) FROM match_result m JOIN match_score s ON s.ID = m.ID WHERE m.MatchType = 0 AND
               s.HomeScore = s.AwayScore AND ((m.HomeClubID = ?1 AND m.AwayClubID = c.ID) OR
               (m.HomeClubID = c.ID AND m.AwayClubID = ?1))) AS Draw,
           (SELECT count(*) FROM match_result m JOIN match_score s ON s.ID = m.ID WHERE m.MatchType = 0 AND (
               (m.HomeClubID = ?1 AND m.AwayClubID = c.ID AND s.HomeScore < s.AwayScore) OR
               (m.HomeClubID = c.ID AND m.AwayClubID = ?1 AND s.AwayScore < s.HomeScore))) AS Lose
    FROM club c LEFT JOIN friend f ON f.club = ?1 AND f.other = c.ID
    WHERE c.ID <> ?1 AND )";

/// `where` and `order` may use ?2 for the first of `more`.
CFriendList Rows(World& world, int clubId, std::string_view where, std::string_view order,
                 const SqlValues& more = {}) {
    SqlValues values{clubId};
    values.insert(values.end(), more.begin(), more.end());
    return world.db.List<CFriendList>(fmt::format("{}{} ORDER BY {}", kRows, where, order), values);
}

int StateOf(World& world, int clubId, int other) {
    return world.db.Int("SELECT State FROM friend WHERE club = ? AND other = ?", {clubId, other});
}

int CountOf(World& world, int clubId, State state) {
    return world.db.Int("SELECT count(*) FROM friend WHERE club = ? AND State = ?", {clubId, state});
}

/// Friends and requests still open both take a place of the list. The relation with `besides` is left out of
/// the count: accepting a club's request turns that club's open request into a friend in the same place.
bool IsListFull(World& world, int clubId, int besides = 0) {
    const int places = world.db.Int("SELECT FriendMaxCount FROM club WHERE ID = ?", {clubId});
    const int taken =
        world.db.Int("SELECT count(*) FROM friend WHERE club = ? AND other <> ? AND State IN (?, ?)",
                     {clubId, besides, Complete, Request});
    return taken >= places;
}

bool IsComputerClub(World& world, int clubId) {
    return world.db.Int("SELECT count(*) FROM club WHERE ID = ? AND is_computer", {clubId}) > 0;
}

void Relate(World& world, int clubId, int other, State mine, State theirs) {
    for (const auto& [from, to, state] : {std::tuple{clubId, other, mine}, std::tuple{other, clubId, theirs}})
        world.db.Run(R"(
            INSERT INTO friend (club, other, State, requested_at) VALUES (?1, ?2, ?3, now())
            ON CONFLICT (club, other) DO UPDATE SET State = ?3)",
                     {from, to, state});
}

void Unrelate(World& world, int clubId, int other) {
    world.db.Run("DELETE FROM friend WHERE (club = ?1 AND other = ?2) OR (club = ?2 AND other = ?1)",
                 {clubId, other});
}

/// The other club of a call, which must be a club and not the caller's.
int OtherClub(const Call& call, std::string_view field) {
    const int other = call.Int(field, 1);
    Require(other != call.clubId, "the club itself");
    Require(call.db.Int("SELECT count(*) FROM club WHERE ID = ?", {other}) > 0, "no such club");
    return other;
}

Answer FriendList(Call& call) {
    return Answer().With(Rows(call, call.clubId, "f.State = 10", "c.Name"));
}

Answer FriendReceiveList(Call& call) {
    return Answer().With(Rows(call, call.clubId, "f.State = 30", "f.requested_at DESC"));
}

/// The users' clubs seen last come first, then computer clubs in an order that changes each day.
Answer FriendRecommendList(Call& call) {
    return Answer().With(
        Rows(call, call.clubId, "f.State IS NULL",
             fmt::format(
                 "c.is_computer, CASE WHEN c.is_computer THEN (c.ID * ?2) % 101 ELSE -c.seen_at END LIMIT {}",
                 kShownCandidates),
             {DayOf(call.now) % 100 + 1}));
}

Answer FriendSearchList(Call& call) {
    const std::string name{Trim(call.Text("SearchClubName", kMaxSearchLength))};
    if (name.empty())
        return Refusal::FriendSearchList_ClubNameBlank;
    std::string pattern = "%";
    for (const char letter : name) {
        if (letter == '%' || letter == '_' || letter == '\\')
            pattern += '\\';
        pattern += letter;
    }
    pattern += '%';
    return Answer().With(Rows(call, call.clubId, "c.Name LIKE ?2 ESCAPE '\\'",
                              fmt::format("length(c.Name), c.Name LIMIT {}", kShownFinds), {pattern}));
}

Answer FriendAdd(Call& call) {
    const int other = OtherClub(call, "AddClubID");
    const int state = StateOf(call, call.clubId, other);
    if (state == Request)
        return {}; // a repeat
    if (state != None)
        return Refusal::FriendAdd_StateCannotSendRequest;
    if (IsListFull(call, call.clubId))
        return Refusal::FriendAdd_FriendListFull;
    const int places = call.db.Int("SELECT FriendMaxCount FROM club WHERE ID = ?", {other});
    if (CountOf(call, other, Receive) >= places)
        return Refusal::FriendAdd_OpponentClubReceiveListFull;
    Relate(call, call.clubId, other, Request, Receive);
    RaiseAlarm(call, other, eKZPMSGClubAlarm::Friend);
    return {};
}

Answer FriendCancel(Call& call) {
    const int other = OtherClub(call, "CancelClubID");
    if (StateOf(call, call.clubId, other) != Request)
        return Refusal::FriendCancel_IsNotRequestState;
    Unrelate(call, call.clubId, other);
    return {};
}

Answer FriendDelete(Call& call) {
    const int other = OtherClub(call, "DeleteClubID");
    if (StateOf(call, call.clubId, other) != Complete)
        return Refusal::FriendDelete_OpponentClubIsNotFriendState;
    Unrelate(call, call.clubId, other);
    return {};
}

Answer FriendAccept(Call& call) {
    const int other = OtherClub(call, "AcceptClubID");
    const int state = StateOf(call, call.clubId, other);
    if (state == Complete)
        return {}; // a repeat
    if (state != Receive)
        return Refusal::FriendAccept_IsNotReceiveState;
    if (IsListFull(call, call.clubId))
        return Refusal::FriendAccept_FriendListFull;
    if (IsListFull(call, other, call.clubId))
        return Refusal::FriendAccept_OpponentClubFriendListFull;
    Relate(call, call.clubId, other, Complete, Complete);
    return {};
}

Answer FriendReject(Call& call) {
    const int other = OtherClub(call, "RejectClubID");
    if (StateOf(call, call.clubId, other) != Receive)
        return Refusal::FriendReject_IsNotReceiveState;
    Unrelate(call, call.clubId, other);
    return {};
}

/// Once a day to each friend; it arrives as a mail from the giving club.
Answer FriendPresent(Call& call) {
    const int other = OtherClub(call, "PresentClubID");
    Require(StateOf(call, call.clubId, other) == Complete, "not a friend");
    const int sentToday =
        call.db.Int("SELECT presented_at / 86400 = now() / 86400 FROM friend WHERE club = ? AND other = ?",
                    {call.clubId, other});
    if (sentToday)
        return Refusal::FriendPresent_PresentReceiveDayMaxOver;
    call.db.Run("UPDATE friend SET presented_at = now() WHERE club = ? AND other = ?", {call.clubId, other});
    SendMailFrom(call, other, LoadClub(call, call.clubId).Text(ClubField::Name), MailTitle::FriendPresent,
                 kPresentItem, kPresentCount);
    Report(call, call.clubId, Deed::Present);
    return {};
}

/// A friend once a day. A computer club that is no friend may be met as often as asked, for the development
/// build's match against club 1.
Answer FriendlyMatchTeamInfo(Call& call) {
    const int opponent = call.Int("MatchClubID");
    if (opponent == call.clubId)
        return Refusal::FriendlyMatchTeamInfo_IsNotFriend;
    const bool isFriend = StateOf(call, call.clubId, opponent) == Complete;
    if (!isFriend && !IsComputerClub(call, opponent))
        return Refusal::FriendlyMatchTeamInfo_IsNotFriend;
    if (isFriend && call.db.Int(R"(
            SELECT count(*) FROM match_result WHERE MatchType = ? AND HomeClubID = ? AND AwayClubID = ?
              AND MatchTime / 86400 = now() / 86400)",
                                {kFriendly, call.clubId, opponent}) > 0)
        return Refusal::FriendlyMatchTeamInfo_FriendlyMatchDayMaxOver;
    return Answer().With(LoadClub(call, opponent)).With(LoadPlayers(call, opponent));
}

/// By ID, or by the exact name when the ID is 0 (a whisper names only the club).
Answer ShortClubInfo(Call& call) {
    int clubId = call.Int("ShortClubID");
    if (clubId == 0)
        clubId = FindClubByName(call, call.Text("ShortClubName", kMaxSearchLength));
    const auto club = call.db.FirstRow("SELECT * FROM club WHERE ID = ?", {clubId});
    if (!club)
        return Refusal::ShortClubInfo_IsNotExistWhisperClub;
    using enum eKZPMSGShortClubInfo;
    CShortClubInfo info;
    info.Set(ID, clubId);
    info.Set(Name, club->Text("Name"));
    info.Set(Nation, club->Text("Nation"));
    info.Set(Emblem, club->Text("Emblem"));
    info.Set(EmblemParam1, club->Text("EmblemParam1"));
    info.Set(EmblemParam2, club->Text("EmblemParam2"));
    info.Set(EmblemParam3, club->Text("EmblemParam3"));
    const CHomeWorldRankingInfo ranking = WorldRankingBox(call, clubId);
    info.Set(WorldRankingPoint, ranking.Int(eKZPMSGHomeWorldRankingInfo::Point));
    info.Set(WorldRankingRank, ranking.Int(eKZPMSGHomeWorldRankingInfo::Rank));
    const CHomeNimbraLeagueInfo league = LeagueBox(call, clubId);
    info.Set(NimbraLeagueLeagueID, league.Int(eKZPMSGHomeNimbraLeagueInfo::LeagueID));
    info.Set(NimbraLeagueGroupID, league.Int(eKZPMSGHomeNimbraLeagueInfo::GroupID));
    info.Set(NimbraLeagueRank, league.Int(eKZPMSGHomeNimbraLeagueInfo::Rank));
    info.Set(
        TournamentWinCount,
        call.db.Int("SELECT count(*) FROM tournament WHERE finished = 1 AND WinnerClubID = ?", {clubId}));
    return Answer().With(info);
}

/// Computer clubs accept every request that has waited a minute.
void AnswerRequests(World& world, int clubId) {
    for (const Row& row : world.db.Rows(R"(
            SELECT f.other FROM friend f JOIN club c ON c.ID = f.other
            WHERE f.club = ? AND f.State = 20 AND c.is_computer AND f.requested_at <= ?)",
                                        {clubId, world.now - kComputerAnswerDelay}))
        Relate(world, clubId, row.Int("other"), Complete, Complete);
}

/// Now and then a computer club that has no relation with the club asks it to be friends; not on the day that
/// the club is founded, whose home screen starts without marks.
void SendComputerRequest(World& world, int clubId, int /*attendanceDay*/) {
    if (world.random.Value() >= kComputerRequestChance || IsComputerClub(world, clubId))
        return;
    if (world.db.Int("SELECT count(*) FROM club WHERE ID = ? AND CreateTime = ?",
                     {clubId, DateText(world.now)}) > 0)
        return;
    const auto candidate = world.db.FirstRow(R"(
        SELECT ID FROM club c WHERE is_computer
          AND NOT EXISTS (SELECT * FROM friend f WHERE f.club = ?1 AND f.other = c.ID)
        ORDER BY (ID * ?2) % 101 LIMIT 1)",
                                             {clubId, world.random.Range(1, 100)});
    if (!candidate || IsListFull(world, clubId))
        return;
    Relate(world, candidate->Int("ID"), clubId, Request, Receive);
    RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Friend);
}

} // namespace

Feature FriendsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::FriendList, FriendList},
                      {eKZPMessage::FriendReceiveList, FriendReceiveList},
                      {eKZPMessage::FriendRecommendList, FriendRecommendList},
                      {eKZPMessage::FriendSearchList, FriendSearchList},
                      {eKZPMessage::FriendAdd, FriendAdd},
                      {eKZPMessage::FriendCancel, FriendCancel},
                      {eKZPMessage::FriendDelete, FriendDelete},
                      {eKZPMessage::FriendAccept, FriendAccept},
                      {eKZPMessage::FriendReject, FriendReject},
                      {eKZPMessage::FriendPresent, FriendPresent},
                      {eKZPMessage::FriendlyMatchTeamInfo, FriendlyMatchTeamInfo},
                      {eKZPMessage::ShortClubInfo, ShortClubInfo}},
            .onNewDay = SendComputerRequest,
            .onCatchUp = AnswerRequests};
}

} // namespace prxm2::server
