// The tournaments' side of the clock: the draw when registration closes, a round an hour, and the rewards
// when the final has been played. The server decides every match by the clubs' strengths; none is played on
// a client. Each draw and round takes its chances from a generator seeded by the tournament, its day and the
// round, so a call that is refused and runs the catch-up again finds the same results.

#include "standins/server/features/TournamentRounds.h"

#include <bit>
#include <map>
#include <numeric>

#include <fmt/core.h>

#include "core/tables/GlobalConstants.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/ComputerMatches.h"
#include "standins/server/features/Inventory.h"

namespace prxm2::server {
namespace {

constexpr int kBenchFrom = 26; ///< the first slot off the pitch
constexpr int kStatsAGroup = 6;
constexpr int kStatGroups = 5;
constexpr int kBonusSlots = 3; ///< engravings, and camps, of a card

// The clubs made up to fill a bracket that the real ones cannot: 20 x 10 x 7 names, more than any bracket
// needs.
// clang-format off
constexpr std::string_view kHeads[] = {
    "Al", "Bel", "Cor", "Dar", "El", "Fen", "Gal", "Har", "Is", "Kar",
    "Lor", "Mar", "Nor", "Os", "Pel", "Ren", "Sal", "Tor", "Val", "Wes"};
constexpr std::string_view kTails[] = {
    "bury", "dale", "ford", "holm", "mouth", "stead", "ton", "wick", "more", "gate"};
constexpr std::string_view kTitles[] = {"United", "City", "Rovers", "Athletic", "FC", "Albion", "Town"};
constexpr std::pair<std::string_view, std::string_view> kColors[] = {
    {"C8202F", "FDFEFF"}, {"1B4FB8", "FDFEFF"}, {"FFC222", "28292C"}, {"14814A", "FDFEFF"}, {"28292C", "FFC222"},
    {"6A2C91", "FDFEFF"}, {"FDFEFF", "14264D"}, {"F07A1A", "28292C"}, {"5BB8EC", "14264D"}, {"8C1D3F", "FFC222"}};
// clang-format on
constexpr int kNameCount = std::size(kHeads) * std::size(kTails) * std::size(kTitles);
constexpr int kNameSteps[] = {3, 9, 11, 13, 17, 19, 23}; ///< prime to kNameCount, so that no name repeats
constexpr int kFrames = 8;
constexpr int kSymbols = 24;

/// A made-up club's strength, as a share of its tournament's limit, or above the floor of an open one. They
/// fill the early rounds, so they are weaker than most of the computer's clubs that the band lets in, and the
/// last 16 are mostly clubs of the game.
constexpr std::pair<int, int> kMadeUpShare{35, 70};
constexpr std::pair<int, int> kMadeUpOpenTop{kOpenTopFloor, 8000};

Random Seeded(int type, int cycle, int round) {
    return Random((std::uint64_t(type) << 56) ^ (std::uint64_t(std::uint32_t(cycle)) << 8) ^
                  std::uint64_t(round));
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

Timestamp CycleStart(int type, int cycle) {
    return std::int64_t{cycle} * kCupCycle + std::int64_t{type - 1} * kCupStagger;
}

int TableSum(World& world, int license) {
    const auto& stats = world.tables.GetPlayer(license).iStat;
    return std::accumulate(stats.begin(), stats.end(), 0);
}

/// The pitch's footballers of one club, or of every computer club for 0: what each card adds to every stat
/// of a group, and what its club adds to every stat of a group, summed over the groups.
constexpr const char* kPitch = R"(
    SELECT p.ClubID, p.License,
           p.BaseAttack + p.BaseDefense + p.BaseTechnique + p.BasePhysical +
           p.Attack + p.Defense + p.Technique + p.Physical AS bonus,
           p.EngraveStats1, p.EngraveValue1, p.EngraveStats2, p.EngraveValue2, p.EngraveStats3, p.EngraveValue3,
           p.TrainingID1, p.TrainingAd1, p.TrainingPn1, p.TrainingID2, p.TrainingAd2, p.TrainingPn2,
           p.TrainingID3, p.TrainingAd3, p.TrainingPn3,
           c.CollectionAttack + c.CollectionDefense + c.CollectionTechnique + c.CollectionPhysical +
           c.CollectionGaolkeeper + c.ATeamClearAttack + c.ATeamClearDefense + c.ATeamClearTechnique +
           c.ATeamClearPhysical + c.ATeamClearGaolkeeper AS club_bonus
    FROM player p JOIN club c ON c.ID = p.ClubID
    WHERE p.Formation < ?1 AND (p.ClubID = ?2 OR (?2 = 0 AND c.is_computer)))";

/// What an engraving or a camp adds to a group, which it names by number from 1; another number adds nothing.
int GroupBonus(int group, int value) {
    return group >= 1 && group <= kStatGroups ? value : 0;
}

/// A card's part of its club's strength: every stat of the table with what the card, its engravings and
/// camps, and its club add. It is the sum that the client shows as the squad's ability: a bonus to a group
/// counts six times, once for each stat of the group.
int CardStrength(World& world, const Row& card) {
    int bonus = card.Int("bonus") + card.Int("club_bonus");
    for (int slot = 1; slot <= kBonusSlots; ++slot) {
        const auto column = [&](const char* name) { return card.Int(fmt::format("{}{}", name, slot)); };
        bonus += GroupBonus(column("EngraveStats"), column("EngraveValue"));
        const int campId = column("TrainingID");
        if (campId != 0 && world.tables.m_mapTaining.contains(campId)) {
            const sDataTraining& camp = world.tables.GetTraingCamp(campId);
            bonus +=
                GroupBonus(camp.iAdven, column("TrainingAd")) - GroupBonus(camp.iPanal, column("TrainingPn"));
        }
    }
    return TableSum(world, card.Int("License")) + kStatsAGroup * bonus;
}

/// The strength of every computer club, weakest first.
std::vector<std::pair<int, int>> ComputerStrengths(World& world) {
    std::map<int, int> strengths;
    for (const Row& card : world.db.Rows(kPitch, {kBenchFrom, 0}))
        strengths[card.Int("ClubID")] += CardStrength(world, card);
    std::vector<std::pair<int, int>> clubs(strengths.begin(), strengths.end());
    std::ranges::sort(clubs, {}, &std::pair<int, int>::second);
    return clubs;
}

struct Entrant {
    int clubId = 0; ///< 0 for a made-up club
    int strength = 0;
};

void AddRealEntrant(World& world, int type, int cycle, int slot, const Entrant& entrant) {
    world.db.Run(R"(
        INSERT INTO tournament_entrant
            (Type, cycle, slot, ClubID, Name, Nation, Emblem, EmblemParam1, EmblemParam2, EmblemParam3, strength)
        SELECT ?, ?, ?, ID, Name, Nation, Emblem, EmblemParam1, EmblemParam2, EmblemParam3, ? FROM club WHERE ID = ?)",
                 {type, cycle, slot, entrant.strength, entrant.clubId});
}

void AddMadeUpEntrant(World& world, Random& random, int type, int cycle, int slot, int nameIndex) {
    const CupRules& cup = RulesOf(type);
    const int heads = std::size(kHeads);
    const int tails = std::size(kTails);
    const std::string town =
        std::string(kHeads[nameIndex % heads]) + std::string(kTails[nameIndex / heads % tails]);
    const std::string name = town + " " + std::string(kTitles[nameIndex / heads / tails]);
    const auto& nations = world.tables.m_mapNationCode.Rows();
    const auto& [background, foreground] = kColors[random.Range(0, std::size(kColors))];
    const int shape = 100'100 + 1000 * random.Range(0, kFrames) + random.Range(0, kSymbols);
    const int strength = cup.limit == kOpenTop ? random.Range(kMadeUpOpenTop.first, kMadeUpOpenTop.second + 1)
                                               : random.Range(cup.limit * kMadeUpShare.first / 100,
                                                              cup.limit * kMadeUpShare.second / 100 + 1);
    std::string mark = town.substr(0, std::min<size_t>(town.size(), 10));
    std::ranges::transform(mark, mark.begin(), [](unsigned char letter) { return std::toupper(letter); });
    world.db.Run(R"(
        INSERT INTO tournament_entrant
            (Type, cycle, slot, ClubID, Name, Nation, Emblem, EmblemParam1, EmblemParam2, EmblemParam3, strength)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                 {type, cycle, slot, -(slot + 1), name,
                  nations.empty() ? std::string_view()
                                  : std::string_view(nations[random.Range(0, nations.size())].szCode),
                  std::to_string(shape), background, foreground, mark, strength});
}

/// Who plays: the clubs that paid, the computer's clubs that fit the band, and made-up clubs for the rest,
/// placed in the bracket at random.
void Draw(World& world, int type, int cycle) {
    const CupRules& cup = RulesOf(type);
    Random random = Seeded(type, cycle, 0);
    std::vector<Entrant> field;
    for (const Row& entry : world.db.Rows(
             "SELECT club, ability FROM tournament_entry WHERE Type = ? AND cycle = ? ORDER BY rowid",
             {type, cycle}))
        field.push_back({entry.Int("club"), std::max(1, entry.Int("ability"))});
    for (const auto& [clubId, strength] : ComputerStrengths(world)) {
        if (std::ssize(field) < cup.size && FitsBand(cup, strength))
            field.push_back({clubId, strength});
    }
    std::vector<int> slots(cup.size);
    std::iota(slots.begin(), slots.end(), 0);
    for (int index = cup.size - 1; index > 0; --index)
        std::swap(slots[index], slots[random.Range(0, index + 1)]);

    const int nameStep = kNameSteps[random.Range(0, std::size(kNameSteps))];
    const int firstName = random.Range(0, kNameCount);
    for (int index = 0; index < cup.size; ++index) {
        if (index < std::ssize(field))
            AddRealEntrant(world, type, cycle, slots[index], field[index]);
        else
            AddMadeUpEntrant(world, random, type, cycle, slots[index],
                             (firstName + index * nameStep) % kNameCount);
    }
    world.db.Run("UPDATE tournament SET drawn = 1 WHERE Type = ? AND cycle = ?", {type, cycle});
    // Only the day before is still asked for; the winners stay in `tournament`.
    for (const char* table : {"tournament_entrant", "tournament_match"})
        world.db.Run(fmt::format("DELETE FROM {} WHERE Type = ? AND cycle < ?", table), {type, cycle - 1});
}

/// A knock-out match has a winner: a level score goes to a golden goal, more often the stronger side's.
Score KnockOut(Random& random, int home, int away) {
    Score score = PlayByStrength(random, home, away);
    if (score.home == score.away)
        ++(random.Range(0, home + away) < home ? score.home : score.away);
    return score;
}

void PlayRound(World& world, int type, int cycle, int round) {
    const auto clubs = world.db.Rows(
        "SELECT slot, strength FROM tournament_entrant WHERE Type = ? AND cycle = ? AND Rank = 0 ORDER BY slot",
        {type, cycle});
    const int inRound = static_cast<int>(clubs.size());
    Random random = Seeded(type, cycle, round);
    for (int index = 0; index + 1 < inRound; index += 2) {
        const Row& home = clubs[index];
        const Row& away = clubs[index + 1];
        const auto [homeScore, awayScore] = KnockOut(random, home.Int("strength"), away.Int("strength"));
        world.db.Run(R"(
            INSERT INTO tournament_match (Type, cycle, Round, home, away, HomeScore, AwayScore, MatchTime)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                     {type, cycle, inRound, home.Int("slot"), away.Int("slot"), homeScore, awayScore,
                      RoundTime(type, cycle, round)});
        world.db.Run("UPDATE tournament_entrant SET Rank = ? WHERE Type = ? AND cycle = ? AND slot = ?",
                     {inRound, type, cycle, (homeScore > awayScore ? away : home).Int("slot")});
    }
    world.db.Run("UPDATE tournament SET played = ? WHERE Type = ? AND cycle = ?", {round, type, cycle});
}

void PayRewards(World& world, int type, int cycle) {
    const int kind = RulesOf(type).kind;
    for (const Row& entrant : world.db.Rows(R"(
            SELECT club, Rank FROM tournament_entry e
            JOIN tournament_entrant n ON n.Type = e.Type AND n.cycle = e.cycle AND n.ClubID = e.club
            WHERE e.Type = ? AND e.cycle = ?)",
                                            {type, cycle})) {
        for (const sDataTournament& reward : world.tables.m_listTour) {
            if (reward.iType != kind || reward.iRank != entrant.Int("Rank"))
                continue;
            Earn(world, entrant.Int("club"), ClubField::SP, reward.iRewardSP);
            if (reward.iRewardCoin > 0)
                AddItem(world, entrant.Int("club"), KZPGlobal::iTournamentTicket, reward.iRewardCoin);
        }
    }
}

void Finish(World& world, int type, int cycle) {
    world.db.Run("UPDATE tournament_entrant SET Rank = 1 WHERE Type = ? AND cycle = ? AND Rank = 0",
                 {type, cycle});
    world.db.Run(R"(
        UPDATE tournament SET finished = 1,
            (WinnerClubID, WinnerClubName, WinnerClubNation, WinnerClubEmblem,
             WinnerClubEmblemParam1, WinnerClubEmblemParam2, WinnerClubEmblemParam3) =
            (SELECT ClubID, Name, Nation, Emblem, EmblemParam1, EmblemParam2, EmblemParam3
             FROM tournament_side s WHERE s.Type = tournament.Type AND s.cycle = tournament.cycle AND Rank = 1)
        WHERE Type = ? AND cycle = ?)",
                 {type, cycle});
    PayRewards(world, type, cycle);
}

void Advance(World& world, const Row& cup) {
    const int type = cup.Int("Type");
    const int cycle = cup.Int("cycle");
    const Timestamp close = RoundTime(type, cycle, 0);
    if (world.now < close)
        return;
    if (cup.Int("drawn") == 0)
        Draw(world, type, cycle);
    const int due =
        static_cast<int>(std::min<Timestamp>(RoundCount(type), (world.now - close) / kRoundEvery));
    for (int round = cup.Int("played") + 1; round <= due; ++round)
        PlayRound(world, type, cycle, round);
    if (due == RoundCount(type))
        Finish(world, type, cycle);
}

} // namespace

const CupRules& RulesOf(int type) {
    Require(type >= 1 && type <= kCupCount, "no such tournament");
    return kCups[type - 1];
}

bool FitsBand(const CupRules& cup, int ability) {
    return cup.limit == kOpenTop ? ability >= kOpenTopFloor : ability <= cup.limit;
}

int RoundCount(int type) {
    return std::bit_width(static_cast<unsigned>(RulesOf(type).size)) - 1;
}

CupTime CupTimeAt(int type, Timestamp time) {
    const int cycle = static_cast<int>(FloorDivide(time - CycleStart(type, 0), kCupCycle));
    const Timestamp phase = time - CycleStart(type, cycle);
    if (phase < kRegistration)
        return {cycle, eCupOpen::Registration, 0};
    const int due =
        static_cast<int>(std::min<Timestamp>(RoundCount(type), (phase - kRegistration) / kRoundEvery));
    return {cycle, due < RoundCount(type) ? eCupOpen::Running : eCupOpen::Finished, due};
}

Timestamp RoundTime(int type, int cycle, int round) {
    return CycleStart(type, cycle) + kRegistration + std::int64_t{round} * kRoundEvery;
}

void CatchUpTournaments(World& world) {
    // A day's tournament that nobody entered is still drawn and played, for the winner that it shows.
    for (int type = 1; type <= kCupCount; ++type) {
        const CupTime time = CupTimeAt(type, world.now);
        if (time.open != eCupOpen::Registration)
            world.db.Run("INSERT OR IGNORE INTO tournament (Type, cycle) VALUES (?, ?)", {type, time.cycle});
    }
    for (const Row& cup : world.db.Rows("SELECT * FROM tournament WHERE finished = 0 ORDER BY cycle, Type"))
        Advance(world, cup);
}

int SquadStrength(World& world, int clubId) {
    int strength = 0;
    for (const Row& card : world.db.Rows(kPitch, {kBenchFrom, clubId}))
        strength += CardStrength(world, card);
    return strength;
}

} // namespace prxm2::server
