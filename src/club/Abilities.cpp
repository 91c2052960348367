/*
 * Works out the strength of players and squads from the stats table, the card's own fields and the
 * bonuses that the club manager reports. BonusesOf gathers the bonuses of a card by stat group,
 * and the public functions add them to the table's stats, each leaving out the parts that it does
 * not count. Squad strength is the sum of the full totals of the players who stand on the pitch.
 */
#include "club/Abilities.h"

#include <numeric>

#include "core/KZPDataManager.h"
#include "engine/scene/RunState.h"

namespace prxm2::KZPGlobal {
namespace {

using enum eKZPMSGPlayer;

/// What is added to each stat of one group.
struct Bonus {
    bool isBare = false; ///< the card has no fields for this group
    int base = 0;
    int potential = 0;
    int equipped = 0; ///< training and engravings
    int club = 0;
};

// Training, engraving and club bonuses are filled in for the bare group too, before the loop skips
// its card fields. GetPlayerAbility ignores them there, while GetPlayerAbilityTotal counts them,
// so both rely on this order.
std::array<Bonus, kStatGroupCount> BonusesOf(const CPlayer& player) {
    const KZPClubManager& club = KZPClubManager::inst();
    const GroupBonus training = club.GetTrainingStat(player);
    const GroupBonus engraved = club.GetEngraveStat(player);
    const GroupBonus collection = club.GetCollectionStat();
    const GroupBonus nationalTeams = club.GetATeamClearStat();
    const StatGroup bare =
        PositionOf(player) == eKZPPosition::GK ? StatGroup::Defense : StatGroup::Goalkeeping;

    std::array<Bonus, kStatGroupCount> bonuses;
    for (size_t group = 0; group < kStatGroupCount; ++group) {
        Bonus& bonus = bonuses[group];
        bonus.equipped = training[group] + engraved[group];
        bonus.club = collection[group] + nationalTeams[group];
        bonus.isBare = group == Index(bare);
        if (bonus.isBare)
            continue;
        // A card has four pairs of fields, and a goalkeeper's defence pair is his goalkeeping.
        const bool isGoalkeeping = group == Index(StatGroup::Goalkeeping);
        const int pair = static_cast<int>(isGoalkeeping ? Index(StatGroup::Defense) : group);
        // Adding the pair to the first field relies on the card's fields following one another in
        // the order of StatGroup.
        bonus.base = player.Int(BaseAttack + pair);
        bonus.potential = player.Int(Attack + pair);
    }
    return bonuses;
}

// A view into the table's record and not a copy. With six stats to a group, group 2 covers stats
// 12 to 17.
std::span<const int> TableStats(const CPlayer& player, size_t group) {
    const auto& stats = KZPDataManager::inst().GetPlayer(player.Int(License)).iStat;
    return std::span(stats).subspan(group * kStatsPerGroup, kStatsPerGroup);
}

// The bonus applies to every stat of the group, so the sum starts at six times its value: stats
// that add up to 400 with a bonus of 5 give 430.
int GroupSum(const CPlayer& player, size_t group, int bonus) {
    const auto stats = TableStats(player, group);
    return std::accumulate(stats.begin(), stats.end(), bonus * static_cast<int>(kStatsPerGroup));
}

// The array is indexed by eKZPPosition and must keep its order. A position past its end has no
// main group, and the callers then return 0.
std::optional<size_t> MainGroup(const CPlayer& player) {
    constexpr std::array kByPosition{StatGroup::Goalkeeping, StatGroup::Defense, StatGroup::Technique,
                                     StatGroup::Attack};
    const size_t position = Index(PositionOf(player));
    return position < kByPosition.size() ? std::optional(Index(kByPosition[position])) : std::nullopt;
}

} // namespace

GroupSums GetPlayerAbility(const CPlayer& player, StatValues* oTotalStat, StatValues* oAddStat, bool bBase) {
    const auto bonuses = BonusesOf(player);
    GroupSums sums{};
    for (size_t group = 0; group < kStatGroupCount; ++group) {
        const Bonus& bonus = bonuses[group];
        // A table value of 60 with base 3, potential 2, equipped 4 and club 1 gives 7 added and a
        // total of 70; with bBase it is 6 and 69. Training and engravings stay in either way.
        const int added = bonus.isBare ? 0 : bonus.potential + bonus.equipped + (bBase ? 0 : bonus.club);
        size_t stat = group * kStatsPerGroup;
        for (const int tableValue : TableStats(player, group)) {
            const auto total = static_cast<float>(tableValue + bonus.base + added);
            sums[group] += total;
            if (oTotalStat)
                (*oTotalStat)[stat] = total;
            if (oAddStat)
                (*oAddStat)[stat] = static_cast<float>(added);
            ++stat;
        }
    }
    return sums;
}

// This can exceed the sum of GetPlayerAbility's groups: a bare group with equipped 4 and club 1
// adds 5 to each of its six stats, so 30 more.
int GetPlayerAbilityTotal(const CPlayer& player) {
    int total = 0;
    for (size_t group = 0; const Bonus& bonus : BonusesOf(player))
        total += GroupSum(player, group++, bonus.base + bonus.potential + bonus.equipped + bonus.club);
    return total;
}

// The cast cuts toward zero, so 71.5 gives 72 and 71.4 gives 71, but -1.5 gives -1, as its
// remainder is negative.
int CalcRounding(float fValue) {
    const int whole = static_cast<int>(fValue);
    return fValue - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

// A group sum of 430 is an average of 71.67 and shows as 72. An eType outside the groups makes
// at() throw.
int GetPositionAbility(const CPlayer& player, int eType, bool bBase) {
    return CalcRounding(GetPlayerAbility(player, nullptr, nullptr, bBase).at(eType) / kStatsPerGroup);
}

int GetHighestAbility(const CPlayer& player) {
    const auto group = MainGroup(player);
    return group ? GetPositionAbility(player, static_cast<int>(*group), false) : 0;
}

int GetPlayerBaseMainAbility(const CPlayer& player) {
    const auto group = MainGroup(player);
    if (!group)
        return 0;
    // Training and engravings are left out here as well as the club's bonuses, which is more than
    // bBase removes.
    const Bonus bonus = BonusesOf(player)[*group];
    const int sum = GroupSum(player, *group, bonus.base + bonus.potential);
    return CalcRounding(static_cast<float>(sum) / kStatsPerGroup);
}

// Only the pointer is kept, so the squad must outlive its use here or be replaced with null, which
// brings back the places on the cards.
void SetEditedSquad(const EditedSquad* squad) {
    Connection<const EditedSquad>() = squad;
}

int GetSqaudAbility() {
    const EditedSquad* edited = Connection<const EditedSquad>();
    int total = 0;
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList) {
        if (IsPitchSlot(edited ? edited->GetSquadFormation(player->Int(ID)) : player->Int(Formation)))
            total += GetPlayerAbilityTotal(*player);
    }
    return total;
}

// The edited squad is not asked here; each card's own Formation decides whether it counts.
int GetSqaudAbility(const Players& listPlayer) {
    int total = 0;
    for (const auto& player : listPlayer) {
        if (IsPitchSlot(player->Int(Formation)))
            total += GetPlayerAbilityTotal(*player);
    }
    return total;
}

std::shared_ptr<CPlayer> ConvertToPlayer(const CShortPlayer& player) {
    auto card = std::make_shared<CPlayer>();
    // Fields that the short record lacks stay "0", so that they still read as numbers.
    card->param.assign(CPlayer::kFieldCount, std::string("0"));
    // Every field of the short record has one of the same name in the full one.
    for (size_t position = 0; position < CShortPlayer::kFieldCount; ++position) {
        const std::string_view name = EnumName(static_cast<eKZPMSGShortPlayer>(position));
        // The value is placed by field name, so the two records need not share an order. A short
        // field without a namesake fails at value().
        card->param[Index(EnumFromName<eKZPMSGPlayer>(name).value())] = player.param[position];
    }
    return card;
}

} // namespace prxm2::KZPGlobal
