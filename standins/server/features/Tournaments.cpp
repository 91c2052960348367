// The tournaments as the client asks for them: the six rows of the tournament screen, joining one, its
// bracket from the last 16, the winners, and the home screen's box. The rounds themselves are played by the
// clock (TournamentRounds.cpp).

#include "standins/server/features/Tournaments.h"

#include "core/tables/GlobalConstants.h"
#include "net/records/TournamentRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/TournamentRounds.h"

namespace prxm2::server {
namespace {

constexpr int kEntryMP = 50;
constexpr int kBracketFrom = 16; ///< clubs of the first round that the bracket shows
constexpr int kShownWinners = 20;

bool HasEntered(World& world, int clubId, int type, int cycle) {
    return world.db.Int("SELECT count(*) FROM tournament_entry WHERE Type = ? AND cycle = ? AND club = ?",
                        {type, cycle, clubId}) > 0;
}

/// Entered in another tournament that is not over, and not yet knocked out of it.
bool IsInAnother(World& world, int clubId, int type, int cycle) {
    return world.db.Int(R"(
        SELECT count(*) FROM tournament_entry e JOIN tournament t ON t.Type = e.Type AND t.cycle = e.cycle
        WHERE e.club = ?1 AND t.finished = 0 AND NOT (e.Type = ?2 AND e.cycle = ?3)
          AND NOT EXISTS (SELECT * FROM tournament_entrant n
                          WHERE n.Type = e.Type AND n.cycle = e.cycle AND n.ClubID = e.club AND n.Rank > 0))",
                        {clubId, type, cycle}) > 0;
}

/// The slot of the club that the entrant meets next, or met last.
std::optional<int> OpponentOf(World& world, int type, int cycle, const Row& own, bool isRunning) {
    if (isRunning && own.Int("Rank") == 0) {
        const auto left = world.db.Rows(
            "SELECT slot FROM tournament_entrant WHERE Type = ? AND cycle = ? AND Rank = 0 ORDER BY slot",
            {type, cycle});
        for (size_t index = 0; index < left.size(); ++index) {
            if (left[index].Int("slot") == own.Int("slot") && (index ^ 1) < left.size())
                return left[index ^ 1].Int("slot");
        }
        return std::nullopt;
    }
    const auto last = world.db.FirstRow(R"(
        SELECT iif(home = ?3, away, home) AS slot FROM tournament_match
        WHERE Type = ?1 AND cycle = ?2 AND ?3 IN (home, away) ORDER BY Round LIMIT 1)",
                                        {type, cycle, own.Int("slot")});
    return last ? std::optional(last->Int("slot")) : std::nullopt;
}

CTournamentInfo InfoRow(World& world, int clubId, int type) {
    using enum eKZPMSGTournamentInfo;
    const CupTime time = CupTimeAt(type, world.now);
    CTournamentInfo row;
    for (int field = 0; field < static_cast<int>(Num); ++field)
        row.Set(static_cast<eKZPMSGTournamentInfo>(field), 0);
    for (const auto field :
         {MatchClubName, MatchClubNation, MatchClubEmblem, MatchClubEmblemParam1, MatchClubEmblemParam2,
          MatchClubEmblemParam3, WinnerClubName, WinnerClubNation, WinnerClubEmblem, WinnerClubEmblemParam1,
          WinnerClubEmblemParam2, WinnerClubEmblemParam3})
        row.Set(field, "");
    row.Set(Type, type);
    row.Set(Open, static_cast<int>(time.open));
    row.Set(Join, HasEntered(world, clubId, type, time.cycle) ? 1 : 0);
    const bool isRunning = time.open == eCupOpen::Running;
    if (isRunning) {
        row.Set(
            Round,
            world.db.Int("SELECT count(*) FROM tournament_entrant WHERE Type = ? AND cycle = ? AND Rank = 0",
                         {type, time.cycle}));
    }
    if (const auto own = world.db.FirstRow(
            "SELECT slot, Rank FROM tournament_entrant WHERE Type = ? AND cycle = ? AND ClubID = ?",
            {type, time.cycle, clubId})) {
        row.Set(Rank, own->Int("Rank"));
        if (const auto slot = OpponentOf(world, type, time.cycle, *own, isRunning)) {
            const Row opponent =
                *world.db.FirstRow("SELECT * FROM tournament_side WHERE Type = ? AND cycle = ? AND slot = ?",
                                   {type, time.cycle, *slot});
            row.Set(MatchClubID, opponent.Int("ClubID"));
            for (const auto field : {MatchClubName, MatchClubNation, MatchClubEmblem, MatchClubEmblemParam1,
                                     MatchClubEmblemParam2, MatchClubEmblemParam3})
                row.Set(field, opponent.Text(EnumName(field).substr(std::string_view("MatchClub").size())));
        }
    }
    if (time.open == eCupOpen::Finished) {
        const auto cup =
            world.db.FirstRow("SELECT * FROM tournament WHERE Type = ? AND cycle = ?", {type, time.cycle});
        for (const auto field : {WinnerClubID, WinnerClubName, WinnerClubNation, WinnerClubEmblem,
                                 WinnerClubEmblemParam1, WinnerClubEmblemParam2, WinnerClubEmblemParam3})
            row.Set(field, cup->Text(EnumName(field)));
    }
    return row;
}

Answer TournamentInfo(Call& call) {
    CTournamentInfoList list;
    for (int type = 1; type <= kCupCount; ++type)
        list.rows.push_back(std::make_shared<CTournamentInfo>(InfoRow(call, call.clubId, type)));
    return Answer().With(list);
}

Answer TournamentJoin(Call& call) {
    const int type = call.Int("TournamentType", 1, kCupCount);
    const CupRules& cup = RulesOf(type);
    const CupTime time = CupTimeAt(type, call.now);
    if (time.open != eCupOpen::Registration)
        return Refusal::TournamentJoin_IsNotTournamentMatchTime;
    if (HasEntered(call, call.clubId, type, time.cycle))
        return Refusal::TournamentJoin_AlreadyTournamentJoin;
    if (IsInAnother(call, call.clubId, type, time.cycle))
        return Refusal::TournamentJoin_AlreadyAnotherTournamentJoin;
    if (call.db.Int("SELECT count(*) FROM tournament_entry WHERE Type = ? AND cycle = ?",
                    {type, time.cycle}) >= cup.size)
        return Refusal::TournamentJoin_JoinPlayerFull;
    // The client keeps a squad outside the band from asking. The figure that it sends is its own sum of the
    // same squad, so the server's own is the one that counts, for the band and for the matches.
    const int ability = SquadStrength(call, call.clubId);
    Require(FitsBand(cup, ability), "a squad outside the tournament's band");
    // A missing ticket is the entry that the club cannot pay, as too little SP is.
    const bool paid = cup.entrySP > 0 ? Spend(call, call.clubId, ClubField::SP, cup.entrySP)
                                      : TakeItem(call, call.clubId, KZPGlobal::iTournamentTicket, 1);
    if (!paid)
        return Refusal::TournamentJoin_IsNotEnoughSP;
    if (!Spend(call, call.clubId, ClubField::MP, kEntryMP))
        return Refusal::TournamentJoin_IsNotEnoughMatchPoint;
    call.db.Run("INSERT OR IGNORE INTO tournament (Type, cycle) VALUES (?, ?)", {type, time.cycle});
    call.db.Run("INSERT INTO tournament_entry (Type, cycle, club, ability) VALUES (?, ?, ?, ?)",
                {type, time.cycle, call.clubId, ability});
    return {};
}

/// One side of a bracket row from a row of `tournament_side`: the club's id, its name, nation and emblem,
/// and a score of 0.
void SetSide(CTournamentMatchResult& match, eKZPMSGTournamentMatchResult clubId, const Row& side) {
    match.Set(clubId, side.Int("ClubID"));
    int field = static_cast<int>(clubId);
    for (const char* column : {"Name", "Nation", "Emblem", "EmblemParam1", "EmblemParam2", "EmblemParam3"})
        match.Set(static_cast<eKZPMSGTournamentMatchResult>(++field), side.Text(column));
    match.Set(static_cast<eKZPMSGTournamentMatchResult>(++field), 0);
}

/// From the round of 16 on: the matches played, round by round in bracket order, and once it is over a last
/// row with the winner alone. A match still to come is not a result, so it is not listed.
Answer TournamentMatchResultList(Call& call) {
    using enum eKZPMSGTournamentMatchResult;
    const int type = call.Int("TournamentType", 1, kCupCount);
    const CupTime time = CupTimeAt(type, call.now);
    auto list = call.db.List<CTournamentMatchResultList>(R"(
        SELECT m.ID, m.Round, m.HomeScore, m.AwayScore,
               strftime('%Y-%m-%d %H:%M:%S', m.MatchTime, 'unixepoch') AS MatchTime,
               h.ClubID AS HomeClubID, h.Name AS HomeClubName, h.Nation AS HomeClubNation, h.Emblem AS HomeClubEmblem,
               h.EmblemParam1 AS HomeClubEmblemParam1, h.EmblemParam2 AS HomeClubEmblemParam2,
               h.EmblemParam3 AS HomeClubEmblemParam3,
               a.ClubID AS AwayClubID, a.Name AS AwayClubName, a.Nation AS AwayClubNation, a.Emblem AS AwayClubEmblem,
               a.EmblemParam1 AS AwayClubEmblemParam1, a.EmblemParam2 AS AwayClubEmblemParam2,
               a.EmblemParam3 AS AwayClubEmblemParam3
        FROM tournament_match m
        JOIN tournament_side h ON h.Type = m.Type AND h.cycle = m.cycle AND h.slot = m.home
        JOIN tournament_side a ON a.Type = m.Type AND a.cycle = m.cycle AND a.slot = m.away
        WHERE m.Type = ? AND m.cycle = ? AND m.Round <= ? ORDER BY m.Round DESC, m.home)",
                                                         {type, time.cycle, kBracketFrom});
    // The entrants of a day long past are gone: a clock set back finds its bracket empty.
    const auto winner =
        time.open == eCupOpen::Finished
            ? call.db.FirstRow("SELECT * FROM tournament_side WHERE Type = ? AND cycle = ? AND Rank = 1",
                               {type, time.cycle})
            : std::nullopt;
    if (winner) {
        CTournamentMatchResult row;
        SetSide(row, HomeClubID, *winner);
        for (const auto empty : {AwayClubName, AwayClubNation, AwayClubEmblem, AwayClubEmblemParam1,
                                 AwayClubEmblemParam2, AwayClubEmblemParam3, MatchTime})
            row.Set(empty, "");
        row.Set(AwayClubID, 0);
        row.Set(Round, 1);
        list.rows.push_back(std::make_shared<CTournamentMatchResult>(row));
    }
    return Answer().With(list);
}

/// The clubs that have won a tournament, most wins first.
Answer TournamentWinnerList(Call& call) {
    return Answer().With(call.db.List<CTournamentWinnerList>(R"(
        SELECT WinnerClubID AS ClubID, WinnerClubName AS ClubName, WinnerClubNation AS ClubNation,
               WinnerClubEmblem AS ClubEmblem, WinnerClubEmblemParam1 AS ClubEmblemParam1,
               WinnerClubEmblemParam2 AS ClubEmblemParam2, WinnerClubEmblemParam3 AS ClubEmblemParam3,
               count(*) AS WinCount
        FROM tournament WHERE finished = 1
        GROUP BY WinnerClubID, WinnerClubName ORDER BY WinCount DESC, max(cycle) DESC LIMIT ?)",
                                                             {kShownWinners}));
}

/// One row a tournament, in their order: how often the club has won it.
Answer TournamentSeasonHistory(Call& call) {
    CTournamentSeasonHistoryList list;
    for (int type = 1; type <= kCupCount; ++type) {
        CTournamentSeasonHistory row;
        row.Set(eKZPMSGTournamentSeasonHistory::WinCount,
                call.db.Int(
                    "SELECT count(*) FROM tournament WHERE Type = ? AND finished = 1 AND WinnerClubID = ?",
                    {type, call.clubId}));
        list.rows.push_back(std::make_shared<CTournamentSeasonHistory>(row));
    }
    return Answer().With(list);
}

void CatchUp(World& world, int) {
    CatchUpTournaments(world);
}

} // namespace

CHomeTournamentInfoList TournamentBoxes(World& world, int clubId) {
    CHomeTournamentInfoList boxes;
    for (int type = 1; type <= kCupCount; ++type) {
        const CTournamentInfo info = InfoRow(world, clubId, type);
        CHomeTournamentInfo box;
        for (int field = 0; field < static_cast<int>(eKZPMSGHomeTournamentInfo::Num); ++field) {
            const auto name = EnumName(static_cast<eKZPMSGHomeTournamentInfo>(field));
            box.Set(static_cast<eKZPMSGHomeTournamentInfo>(field),
                    info.Text(*EnumFromName<eKZPMSGTournamentInfo>(name)));
        }
        boxes.rows.push_back(std::make_shared<CHomeTournamentInfo>(box));
    }
    return boxes;
}

Feature TournamentsFeature() {
    return {.schema = kTournamentSchema,
            .calls = {{eKZPMessage::TournamentInfo, TournamentInfo},
                      {eKZPMessage::TournamentJoin, TournamentJoin},
                      {eKZPMessage::TournamentMatchResultList, TournamentMatchResultList},
                      {eKZPMessage::TournamentWinnerList, TournamentWinnerList},
                      {eKZPMessage::TournamentSeasonHistory, TournamentSeasonHistory}},
            .onCatchUp = CatchUp};
}

} // namespace prxm2::server
