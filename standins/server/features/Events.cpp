// The events: attendance, bingo, the collect event and the charge rewards. Each event runs in periods that
// follow one another for as long as it is switched on; a club's progress in an event belongs to the period in
// which it was made, and starts afresh in the next. Progress comes from what the club does (`onDeed`), and
// every reward that is claimed travels by mail.

#include <algorithm>
#include <charconv>
#include <set>

#include "core/tables/BalanceTables.h"
#include "net/records/EventRecords.h"
#include "net/records/PlayerRecords.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Sessions.h"

namespace prxm2::server {
namespace {

// The numbers are stored as the primary key of `event_period`, so renumbering a kind would make it
// read another event's row in an existing database.
enum class Kind { Bingo = 1, Collect = 2, Charge = 3 };

// `running` 0 switches an event off. A period lasts `days`, and for the collect event `after_days` more in
// which points can still be exchanged and the ranking's rewards claimed.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS event_period (
        kind INTEGER PRIMARY KEY, running INT NOT NULL DEFAULT 1, starts_at INT NOT NULL,
        days INT NOT NULL, after_days INT NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS bingo (
        club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, period INT NOT NULL,
        claimed INT NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS bingo_cell (
        club INT REFERENCES club ON DELETE CASCADE, cell INT, License INT NOT NULL, Stats INT NOT NULL,
        Complete INT NOT NULL DEFAULT 0, PRIMARY KEY (club, cell));
    CREATE TABLE IF NOT EXISTS collect (
        club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, period INT NOT NULL,
        EventUseCount INT NOT NULL DEFAULT 0, EventRankCount INT NOT NULL DEFAULT 0,
        EventReward INT NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS charge (
        club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, period INT NOT NULL,
        EventDay INT NOT NULL DEFAULT 0, last_day INT NOT NULL DEFAULT 0,
        EventAccumulate INT NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS charge_claim (
        club INT REFERENCES club ON DELETE CASCADE, Type INT, step INT, PRIMARY KEY (club, Type, step))
)";

struct Length {
    Kind kind;
    int days;
    int afterDays;
};
// These lengths only seed `event_period`; `PeriodOf` reads the stored row. The order matters too,
// because `RankingOf` takes the collect event's days from index 1.
constexpr Length kLengths[] = {{Kind::Bingo, 28, 0}, {Kind::Collect, 21, 7}, {Kind::Charge, 28, 0}};

constexpr int kCells = 25;
constexpr int kExchangeCost = 10;
constexpr int kEventId = 1;

// The attendance calendar: a reward for each day of the club's round of `kAttendanceDays`.
struct DayReward {
    int itemId;
    int count;
};
constexpr std::array<DayReward, 7> kWeek = {{
    {2, 3000},
    {202, 2},
    {103, 2},
    {2, 5000},
    {201, 3},
    {123, 1},
    {3002, 1},
}};
constexpr std::array<DayReward, 4> kWeekEnds = {{{3002, 1}, {131, 10}, {4002, 1}, {5002, 1}}};

// Days count from 1. Every seventh day takes its reward from `kWeekEnds`, one entry for each week
// in turn: day 7 gives {3002, 1}, day 14 gives {131, 10}, and day 28 the fourth entry. Day 8
// starts the week again with {2, 3000}. The calendar and the payment both call this, so what is
// shown is what is paid.
DayReward RewardOfDay(int day) {
    const int inWeek = (day - 1) % 7;
    return inWeek == 6 ? kWeekEnds[((day - 1) / 7) % kWeekEnds.size()] : kWeek[inWeek];
}

// What the collect event's points buy: one of the items that its pane shows, drawn at random.
constexpr std::array<DayReward, 10> kExchangeItems = {{
    {5001, 1},
    {4001, 2},
    {3001, 3},
    {202, 3},
    {201, 3},
    {131, 5},
    {123, 1},
    {122, 1},
    {103, 2},
    {101, 3},
}};
// Each weight belongs to the item at the same index of `kExchangeItems`, so the two arrays must be
// reordered together. The weights add up to 100, which makes each one a percentage.
constexpr std::array<int, 10> kExchangeWeights = {1, 3, 6, 12, 12, 12, 12, 12, 15, 15};

/// Where an event stands now.
struct Period {
    bool on = false;
    int number = 0;
    int secondsLeft = 0;  ///< of its running part
    int exchangeLeft = 0; ///< up to the end of the part after it
};

// Finds the period by arithmetic from the start time, so nothing has to run when one period ends.
// With 21 days and 7 after them the cycle is 28 days: 30 days after the start the number is 1,
// with 19 days left to run and 26 to exchange. At 23 days the number is still 0, nothing is left
// to run and 5 days are left to exchange.
Period PeriodOf(World& world, Kind kind) {
    const auto row = world.db.FirstRow("SELECT * FROM event_period WHERE kind = ?", {static_cast<int>(kind)});
    // An event that has not started yet counts as off, which also keeps `elapsed` from being
    // negative below.
    if (!row || row->Int("running") == 0 || world.now < row->Int64("starts_at"))
        return {};
    const Timestamp running = Timestamp{row->Int("days")} * kDay;
    const Timestamp cycle = running + Timestamp{row->Int("after_days")} * kDay;
    // A row whose days add up to zero would otherwise cause a division by zero.
    if (cycle <= 0)
        return {};
    const Timestamp elapsed = world.now - row->Int64("starts_at");
    const Timestamp into = elapsed % cycle;
    return {.on = true,
            .number = static_cast<int>(elapsed / cycle),
            .secondsLeft = static_cast<int>(std::max<Timestamp>(0, running - into)),
            .exchangeLeft = static_cast<int>(cycle - into)};
}

// `on` alone is not enough: it stays true in the days after the collect event's running part, when
// points may be spent but no longer earned.
bool IsRunning(const Period& period) {
    return period.on && period.secondsLeft > 0;
}

// The kind is the primary key and existing rows are ignored, so a restart keeps the first start
// time and with it the period numbers that the clubs' progress is compared with. It also means
// that a change to `kLengths` does not reach a database that already has the rows.
void SeedPeriods(World& world) {
    for (const Length& length : kLengths) {
        world.db.Run(
            "INSERT OR IGNORE INTO event_period (kind, starts_at, days, after_days) VALUES (?, ?, ?, ?)",
            {static_cast<int>(length.kind), Timestamp{DayOf(world.now)} * kDay, length.days,
             length.afterDays});
    }
}

// --- Attendance

Answer AttendanceList(Call& /*call*/) {
    CAttendanceList days;
    for (int day = 1; day <= kAttendanceDays; ++day) {
        auto row = std::make_shared<CAttendance>();
        row->Set(eKZPMSGAttendance::Daily, day);
        row->Set(eKZPMSGAttendance::ItemID, RewardOfDay(day).itemId);
        row->Set(eKZPMSGAttendance::ItemCount, RewardOfDay(day).count);
        days.rows.push_back(std::move(row));
    }
    return Answer().With(days);
}

void PayAttendance(World& world, int clubId, int day) {
    const DayReward reward = RewardOfDay(day);
    SendMail(world, clubId, MailTitle::Attendance, reward.itemId, reward.count);
}

// --- Bingo

int StatOf(const sDataPlayer& player) {
    // The player's best average, rounded to the nearest whole number: 71.5 becomes 72 and 71.4
    // becomes 71.
    const float best = *std::max_element(player.fStatAverage.begin(), player.fStatAverage.end());
    return static_cast<int>(best + 0.5f);
}

// Replaces the club's whole board. The old cells go first, since club and cell form the primary
// key. A license that is already in `dealt` is drawn again, so no player appears twice, and the
// cell number is the size of the set less one, which numbers the cells from 0 without gaps. The
// limit on tries ends the loop when the table has too few different licenses to fill the board.
void DealBoard(World& world, int clubId) {
    world.db.Run("DELETE FROM bingo_cell WHERE club = ?", {clubId});
    const auto& players = world.tables.m_mapPlayer.Rows();
    std::set<int> dealt;
    for (int tries = 0; dealt.size() < kCells && tries < 1000 && !players.empty(); ++tries) {
        const sDataPlayer& player = players[world.random.Range(0, static_cast<int>(players.size()))];
        if (player.iLicenseID < 0 || !dealt.insert(player.iLicenseID).second)
            continue;
        world.db.Run("INSERT INTO bingo_cell (club, cell, License, Stats) VALUES (?, ?, ?, ?)",
                     {clubId, static_cast<int>(dealt.size()) - 1, player.iLicenseID, StatOf(player)});
    }
}

/// The club's bingo of this period, with a board dealt for it at its first look.
void JoinBingo(World& world, int clubId, const Period& period) {
    const auto row = world.db.FirstRow("SELECT period FROM bingo WHERE club = ?", {clubId});
    if (row && row->Int("period") == period.number)
        return;
    // A new period resets the count of claimed lines together with the board. `bingo_cell` holds
    // no period of its own, so this row is what tells which period the cells belong to.
    world.db.Run("INSERT OR REPLACE INTO bingo (club, period, claimed) VALUES (?, ?, 0)",
                 {clubId, period.number});
    DealBoard(world, clubId);
}

// A line counts once all its cells are marked, and one cell may serve several lines. The numbers
// in the line table are compared directly with `bingo_cell.cell`, so both must use the same
// numbering.
int CompletedLines(World& world, int clubId) {
    std::set<int> done;
    for (const Row& row :
         world.db.Rows("SELECT cell FROM bingo_cell WHERE club = ? AND Complete = 1", {clubId}))
        done.insert(row.Int("cell"));
    return static_cast<int>(std::ranges::count_if(KZPGlobal::m_bingoLineComplete, [&](const auto& line) {
        return std::ranges::all_of(line, [&](int cell) { return done.contains(cell); });
    }));
}

Answer BingoInfo(Call& call) {
    const Period period = PeriodOf(call, Kind::Bingo);
    CBingoInfo info;
    info.Set(eKZPMSGBingoInfo::EventFlag, IsRunning(period));
    info.Set(eKZPMSGBingoInfo::EventCool, period.secondsLeft);
    // Returning before `JoinBingo` means that looking at an event that is not running deals no
    // board.
    if (!IsRunning(period))
        return Answer().With(info).With(CBingoPlayerList{}).With(CBingoLineList{});
    JoinBingo(call, call.clubId, period);
    const int claimed = call.db.Int("SELECT claimed FROM bingo WHERE club = ?", {call.clubId});
    CBingoLineList lines;
    for (int line = 0; line < static_cast<int>(KZPGlobal::m_bingoLineComplete.size()); ++line) {
        auto row = std::make_shared<CBingoLine>();
        row->Set(eKZPMSGBingoLine::Line, line + 1);
        // Claims are kept as a count and not by line, so with 2 claimed the first two rows are
        // reported as complete, whichever lines of the board were filled.
        row->Set(eKZPMSGBingoLine::Complete, line < claimed);
        lines.rows.push_back(std::move(row));
    }
    return Answer()
        .With(info)
        .With(call.db.List<CBingoPlayerList>(
            "SELECT License, Stats, Complete FROM bingo_cell WHERE club = ? ORDER BY cell", {call.clubId}))
        .With(lines);
}

/// Pays the reward of the next line that the club has completed and not yet claimed.
Answer BingoLineComplete(Call& call) {
    const Period period = PeriodOf(call, Kind::Bingo);
    if (!IsRunning(period))
        return Refusal::BingoLineComplete_IsNotEventPeriod;
    JoinBingo(call, call.clubId, period);
    const int claimed = call.db.Int("SELECT claimed FROM bingo WHERE club = ?", {call.clubId});
    // With 3 lines completed and 1 claimed, this call pays the reward with key 1 and raises the
    // count to 2, so two more calls can succeed. The reward's key is the count before the claim,
    // and so starts at 0.
    Require(claimed < CompletedLines(call, call.clubId), "no completed line is left to claim");
    const sDataEventBingo_Reward* reward = call.tables.m_mapEventBingo.Find(claimed);
    Require(reward != nullptr, "no reward for that line");
    int itemId = 0;
    // The table keeps the item id as text. If it does not begin with a number, `itemId` stays 0
    // and the next check stops the claim before anything is mailed.
    std::from_chars(reward->szItemKey.data(), reward->szItemKey.data() + reward->szItemKey.size(), itemId);
    Require(itemId > 0, "the reward names no item");
    SendMail(call, call.clubId, MailTitle::BingoLine, itemId, reward->iCount);
    call.db.Run("UPDATE bingo SET claimed = claimed + 1 WHERE club = ?", {call.clubId});
    return {};
}

/// A win marks one square of the board that is still open, chosen at random.
void FillSquare(World& world, int clubId) {
    const Period period = PeriodOf(world, Kind::Bingo);
    if (!IsRunning(period))
        return;
    // A win may be the first thing the club does in this period, so the board must be dealt before
    // its open squares are looked up. Otherwise the mark would land on the board of an earlier
    // period.
    JoinBingo(world, clubId, period);
    const auto open = world.db.Rows("SELECT cell FROM bingo_cell WHERE club = ? AND Complete = 0", {clubId});
    if (open.empty())
        return;
    const int cell = open[world.random.Range(0, static_cast<int>(open.size()))].Int("cell");
    world.db.Run("UPDATE bingo_cell SET Complete = 1 WHERE club = ? AND cell = ?", {clubId, cell});
}

// --- The collect event

void JoinCollect(World& world, int clubId, const Period& period) {
    const auto row = world.db.FirstRow("SELECT period FROM collect WHERE club = ?", {clubId});
    if (!row || row->Int("period") != period.number)
        world.db.Run("INSERT OR REPLACE INTO collect (club, period) VALUES (?, ?)", {clubId, period.number});
}

CEvent LoadEvent(World& world, int clubId) {
    const Period period = PeriodOf(world, Kind::Collect);
    CEvent event;
    event.Set(eKZPMSGEvent::EventID, kEventId);
    // When the event is off, the answer carries only its id, and no row is made for the club.
    if (!period.on)
        return event;
    JoinCollect(world, clubId, period);
    // `JoinCollect` has just made sure that the row exists, so the result can be used without a
    // check. The assignment replaces the whole record, which is why the id is set again after it.
    event = world.db.FirstRow("SELECT * FROM collect WHERE club = ?", {clubId})->As<CEvent>();
    event.Set(eKZPMSGEvent::EventID, kEventId);
    event.Set(eKZPMSGEvent::EventFlag, IsRunning(period) ? 1 : 2);
    event.Set(eKZPMSGEvent::EventCool, period.secondsLeft);
    event.Set(eKZPMSGEvent::EventExchageCool, period.exchangeLeft);
    return event;
}

Answer EventInfo(Call& call) {
    return Answer().With(LoadEvent(call, call.clubId));
}

// Walks through the weights and takes off each in turn until the draw falls below zero. A draw of
// 5 becomes 4, then 1, then -5, and so picks the third item, {3001, 3}. The total is summed here,
// so the weights may change without a second number to keep in step.
DayReward DrawExchange(Random& random) {
    int total = 0;
    for (const int weight : kExchangeWeights)
        total += weight;
    int draw = random.Range(0, total);
    for (size_t index = 0; index < kExchangeItems.size(); ++index) {
        if ((draw -= kExchangeWeights[index]) < 0)
            return kExchangeItems[index];
    }
    return kExchangeItems.back();
}

/// Ten points buy one drawn item, which goes straight to the inventory and comes back to open as a box.
Answer EventExchange(Call& call) {
    // The value is only checked for its range; the draw below does not depend on it.
    call.Int("ExchangeType", 0, static_cast<int>(kExchangeItems.size()) - 1);
    const Period period = PeriodOf(call, Kind::Collect);
    // Tests `on` and not `IsRunning`, because points can still be spent in the days after the
    // running part.
    if (!period.on)
        return Refusal::EventExchange_IsNotEnoughEventItem;
    JoinCollect(call, call.clubId, period);
    // The check and the payment are one statement, so the balance cannot go below zero: a club
    // with 9 points matches no row and is refused, while one with 25 is left with 15.
    if (call.db.Run(
            "UPDATE collect SET EventUseCount = EventUseCount - ? WHERE club = ? AND EventUseCount >= ?",
            {kExchangeCost, call.clubId, kExchangeCost}) == 0)
        return Refusal::EventExchange_IsNotEnoughEventItem;
    const DayReward item = DrawExchange(call.random);
    Grant(call, call.clubId, item.itemId, item.count);
    CReceiveItemList received;
    auto row = std::make_shared<CReceiveItem>();
    row->Set(eKZPMSGReceiveItem::ItemID, item.itemId);
    row->Set(eKZPMSGReceiveItem::Count, item.count);
    received.rows.push_back(std::move(row));
    // The event is loaded again after the payment, so that the answer shows the reduced balance.
    return Answer().With(LoadEvent(call, call.clubId)).With(received);
}

/// The computer's clubs gather ranking points day by day, each at its own pace.
std::vector<Row> RankingOf(World& world, int clubId, const Period& period) {
    const int running = kLengths[1].days * kDay;
    // Counts the days from 1: with all 21 days left it gives 1. After the running part it gives
    // 22, which the query's argument caps at 21, so the computer's clubs stop gaining when the
    // users do.
    const int daysIn = (running - period.secondsLeft) / kDay + 1;
    // A computer club's pace is a number from 0 to 60 worked out from its id: club 2 gets 74 % 61
    // = 13 points a day, or 130 on day 10. The join on the period makes progress from an earlier
    // one count as 0. The asking club is included even without points, and equal scores are
    // ordered by id, so the list and the reward arrive at the same rank.
    return world.db.Rows(
        R"(SELECT c.ID AS ClubID, c.Name AS ClubName, c.Nation AS ClubNation, c.Emblem, c.EmblemParam1,
                  c.EmblemParam2, c.EmblemParam3,
                  CASE WHEN c.is_computer THEN (c.ID * 37 % 61) * ? ELSE coalesce(e.EventRankCount, 0) END
                      AS EventCount
           FROM club c LEFT JOIN collect e ON e.club = c.ID AND e.period = ?
           WHERE c.is_computer OR c.ID = ? OR e.EventRankCount > 0
           ORDER BY EventCount DESC, c.ID)",
        {std::min(daysIn, kLengths[1].days), period.number, clubId});
}

constexpr int kRankersShown = 30;

Answer EventRankList(Call& call) {
    const Period period = PeriodOf(call, Kind::Collect);
    CEventRankerList rankers;
    if (!period.on)
        return Answer().With(rankers);
    JoinCollect(call, call.clubId, period);
    int rank = 0;
    for (const Row& row : RankingOf(call, call.clubId, period)) {
        ++rank;
        // The loop goes on past the last rank shown, because the caller's own club may stand
        // further down. A club at rank 45 gets the first 30 rows and then its own, with its true
        // rank.
        if (rank > kRankersShown && row.Int("ClubID") != call.clubId)
            continue;
        auto ranker = std::make_shared<CEventRanker>(row.As<CEventRanker>());
        ranker->Set(eKZPMSGEventRanker::Rank, rank);
        rankers.rows.push_back(std::move(ranker));
    }
    return Answer().With(rankers);
}

/// The first rank of a "Ranks" text: "1", "2-3", "101+".
int FirstRankOf(const std::string& ranks) {
    // Parsing stops at the first character that is not a digit, so "2-3" gives 2. A text that does
    // not begin with a number gives 0.
    int first = 0;
    std::from_chars(ranks.data(), ranks.data() + ranks.size(), first);
    return first;
}

// Takes the last row whose first rank is not beyond the given one, so the table must be in
// ascending order of rank. The upper end of a range is not read: with rows "1", "2-3" and "101+",
// rank 3 and rank 50 both get the row "2-3".
const sDataEvent_Reward* RewardOfRank(const GameTables& tables, int rank) {
    const sDataEvent_Reward* found = nullptr;
    for (const sDataEvent_Reward& reward : tables.m_mapEvent) {
        if (FirstRankOf(reward.szRank) <= rank)
            found = &reward;
    }
    return found;
}

Answer EventRankReward(Call& call) {
    const CEvent event = LoadEvent(call, call.clubId);
    // Flag 2 stands for the days after the running part. An event that is off has no such flag, so
    // nothing can be claimed then either.
    Require(event.Int(eKZPMSGEvent::EventFlag) == 2, "the ranking is still running");
    // A club without ranking points still has a place in `RankingOf`, so it has to be turned away
    // here. `EventReward` is set at the end of this method and allows one claim in each period.
    Require(event.Int(eKZPMSGEvent::EventRankCount) > 0 && event.Int(eKZPMSGEvent::EventReward) == 0,
            "nothing to claim");
    const Period period = PeriodOf(call, Kind::Collect);
    int rank = 0;
    for (const Row& row : RankingOf(call, call.clubId, period)) {
        ++rank;
        if (row.Int("ClubID") == call.clubId)
            break;
    }
    const sDataEvent_Reward* reward = RewardOfRank(call.tables, rank);
    Require(reward != nullptr, "no reward for that rank");
    SendMail(call, call.clubId, MailTitle::EventRanking, reward->iRewardItem1, reward->iRewardItemCount1);
    if (reward->iRewardItem2 != 0)
        SendMail(call, call.clubId, MailTitle::EventRanking, reward->iRewardItem2, reward->iRewardItemCount2);
    call.db.Run("UPDATE collect SET EventReward = 1 WHERE club = ?", {call.clubId});
    return {};
}

void CollectPoints(World& world, int clubId, int points, int rankPoints) {
    const Period period = PeriodOf(world, Kind::Collect);
    // Points earned outside the running part are dropped. This keeps the users' scores fixed while
    // the ranking's rewards are being claimed.
    if (!IsRunning(period))
        return;
    JoinCollect(world, clubId, period);
    world.db.Run("UPDATE collect SET EventUseCount = EventUseCount + ?, EventRankCount = EventRankCount + ? "
                 "WHERE club = ?",
                 {points, rankPoints, clubId});
}

// --- The charge rewards: GP that the club pays counts as charged, and so does each day on which it paid

void JoinCharge(World& world, int clubId, const Period& period) {
    const auto row = world.db.FirstRow("SELECT period FROM charge WHERE club = ?", {clubId});
    if (row && row->Int("period") == period.number)
        return;
    world.db.Run("INSERT OR REPLACE INTO charge (club, period) VALUES (?, ?)", {clubId, period.number});
    // The claims carry no period, so they must be removed when a new one begins. Left in place,
    // they would make `ChargeComplete` refuse steps that the club has not claimed in this period.
    world.db.Run("DELETE FROM charge_claim WHERE club = ?", {clubId});
}

// Type 1 is measured against `EventDay` and type 2 against `EventAccumulate`. `ChargeComplete`
// makes the same choice when it compares the progress, so the two must stay in step.
const std::vector<sDataEventCharge_Reward>& StepsOf(const GameTables& tables, int type) {
    return type == 1 ? tables.m_listEventChargeDaily : tables.m_listEventChargeAccum;
}

Answer ChargeInfo(Call& call) {
    const Period period = PeriodOf(call, Kind::Charge);
    CChargeInfo info;
    info.Set(eKZPMSGChargeInfo::EventFlag, IsRunning(period));
    info.Set(eKZPMSGChargeInfo::EventCool, period.secondsLeft);
    CChargeList steps;
    if (!IsRunning(period))
        return Answer().With(info).With(steps);
    JoinCharge(call, call.clubId, period);
    const auto charge = call.db.FirstRow("SELECT * FROM charge WHERE club = ?", {call.clubId});
    info.Set(eKZPMSGChargeInfo::EventDay, charge->Int("EventDay"));
    info.Set(eKZPMSGChargeInfo::EventAccumulate, charge->Int("EventAccumulate"));
    for (const int type : {1, 2}) {
        int step = 0;
        for (const sDataEventCharge_Reward& reward : StepsOf(call.tables, type)) {
            auto row = std::make_shared<CCharge>();
            row->Set(eKZPMSGCharge::Type, type);
            row->Set(eKZPMSGCharge::Count, reward.iLine);
            // The step is raised before it is used, so it runs from 1 within each type, as `Index`
            // does in `ChargeComplete`. The primary key allows one row for each step, which makes
            // the count 0 or 1.
            row->Set(eKZPMSGCharge::Complete,
                     call.db.Int("SELECT count(*) FROM charge_claim WHERE club = ? AND Type = ? AND step = ?",
                                 {call.clubId, type, ++step}));
            steps.rows.push_back(std::move(row));
        }
    }
    return Answer().With(info).With(steps);
}

/// `Index` counts the steps of its type from 1.
Answer ChargeComplete(Call& call) {
    const int type = call.Int("Type", 1, 2);
    // The upper limit is the length of the chosen list, which keeps the index `step - 1` below
    // within it. The type has to be checked first, since it picks the list.
    const int step = call.Int("Index", 1, static_cast<int>(StepsOf(call.tables, type).size()));
    const Period period = PeriodOf(call, Kind::Charge);
    if (!IsRunning(period))
        return Refusal::ChargeComplete_IsNotEventPeriod;
    JoinCharge(call, call.clubId, period);
    const sDataEventCharge_Reward& reward = StepsOf(call.tables, type)[step - 1];
    const auto charge = call.db.FirstRow("SELECT * FROM charge WHERE club = ?", {call.clubId});
    // The progress is compared and not used up, so one total can satisfy several steps, and they
    // may be claimed in any order.
    if (charge->Int(type == 1 ? "EventDay" : "EventAccumulate") < reward.iLine)
        return Refusal::ChargeComplete_IsNotEnoughCount;
    // The primary key turns a second claim into an insert that changes no row, so recording the
    // claim is also the test for it. It comes before the mails, so a repeated call sends nothing.
    if (call.db.Run("INSERT OR IGNORE INTO charge_claim (club, Type, step) VALUES (?, ?, ?)",
                    {call.clubId, type, step}) == 0)
        return Refusal::ChargeComplete_AlreadyComplete;
    // A step can hold several rewards, with id and count at the same index of two arrays. Places
    // with no id or no count are passed over.
    for (size_t index = 0; index < reward.iRewardID.size(); ++index) {
        if (reward.iRewardID[index] != 0 && reward.iRewardCount[index] > 0)
            SendMail(call, call.clubId, MailTitle::ChargeReward, reward.iRewardID[index],
                     reward.iRewardCount[index]);
    }
    return {};
}

void Charge(World& world, int clubId, int gp) {
    const Period period = PeriodOf(world, Kind::Charge);
    if (!IsRunning(period))
        return;
    JoinCharge(world, clubId, period);
    // The comparison gives 1 on the first payment of a day and 0 after that, and it sees the old
    // `last_day` although the same statement sets a new one. Payments of 300 and 200 GP on one day
    // add 500 to the total and 1 to the days.
    world.db.Run("UPDATE charge SET EventAccumulate = EventAccumulate + ?, "
                 "EventDay = EventDay + (last_day != ?), last_day = ? WHERE club = ?",
                 {gp, DayOf(world.now), DayOf(world.now), clubId});
}

// --- What counts

constexpr int kPlayedPoints = 5;
constexpr int kWonPoints = 5;
constexpr int kPlayedRankPoints = 10;
constexpr int kWonRankPoints = 20;
constexpr int kGoalRankPoints = 5;

// One match can arrive as several deeds, and their points add up. A match played and won with 2
// goals brings 5 + 5 = 10 points to spend, the price of one exchange, and 10 + 20 + 10 = 40 for
// the ranking. Deeds that no event counts are ignored.
void OnDeed(World& world, int clubId, Deed deed, int amount) {
    switch (deed) {
    case Deed::MatchPlayed:
        CollectPoints(world, clubId, kPlayedPoints * amount, kPlayedRankPoints * amount);
        break;
    case Deed::MatchWon:
        CollectPoints(world, clubId, kWonPoints * amount, kWonRankPoints * amount);
        // Each win is handled alone, because `FillSquare` looks up the open squares afresh each
        // time; two wins therefore mark two different squares.
        for (int win = 0; win < amount; ++win)
            FillSquare(world, clubId);
        break;
    case Deed::Goal: CollectPoints(world, clubId, 0, kGoalRankPoints * amount); break;
    case Deed::GPSpent: Charge(world, clubId, amount); break;
    default: break;
    }
}

} // namespace

// No hook is needed for the change of period: the Join methods compare the stored number with the
// current one whenever a club's progress is used. The daily hook serves attendance alone.
Feature EventsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::AttendanceList, AttendanceList},
                      {eKZPMessage::BingoInfo, BingoInfo},
                      {eKZPMessage::BingoLineComplete, BingoLineComplete},
                      {eKZPMessage::EventInfo, EventInfo},
                      {eKZPMessage::EventExchange, EventExchange},
                      {eKZPMessage::EventRankList, EventRankList},
                      {eKZPMessage::EventRankReward, EventRankReward},
                      {eKZPMessage::ChargeInfo, ChargeInfo},
                      {eKZPMessage::ChargeComplete, ChargeComplete}},
            .onStart = SeedPeriods,
            .onNewDay = PayAttendance,
            .onDeed = OnDeed};
}

} // namespace prxm2::server
