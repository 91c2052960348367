// A card's potential. Experience, from other cards or from items, raises the level that the card may reach; a
// breakthrough grants the next level, and each level granted is a point for one group of stats.

#include <set>

#include "core/tables/GlobalConstants.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kMaxMaterials = 10;
constexpr int kResetItem = 102;
constexpr int kBreakthroughItem = 103;
constexpr int kPieceItem = 131; ///< what each card fed brings besides its experience
constexpr int kTopLevel = KZPGlobal::iMaxPlayerPoten;

/// The experience of a card by its grade, and of the items 104 to 108 with the keys that count them.
constexpr int kCardExp[] = {1, 2, 3, 4, 10};
constexpr std::pair<int, const char*> kExpItems[] = {
    {10, "Exp10Count"}, {20, "Exp20Count"}, {30, "Exp30Count"}, {50, "Exp50Count"}, {100, "Exp100Count"}};
constexpr int kFirstExpItem = 104;

/// The points that a card has spent, one field a group.
constexpr PlayerField kPoints[] = {PlayerField::Attack, PlayerField::Defense, PlayerField::Technique,
                                   PlayerField::Physical};

int SpentPoints(const CPlayer& player) {
    int spent = 0;
    for (const PlayerField field : kPoints)
        spent += player.Int(field);
    return spent;
}

/// The experience at which the top level is reached; more counts for nothing.
int TopExp(World& world) {
    int top = 0;
    for (const sDataPotential& row : world.tables.m_mapPotential)
        top = std::max(top, row.iStackedExp);
    return top;
}

int LevelByExp(World& world, int exp) {
    return world.tables.GetPotentialByExp(exp).iCurLevel;
}

/// The club's reserve card that the call names as a material.
std::optional<CPlayer> Material(Call& call, int playerId) {
    const auto player = FindPlayer(call, call.clubId, playerId);
    if (!player || player->Int(PlayerField::Formation) != kReserveSlot ||
        player->Int(PlayerField::Locking) != 0)
        return std::nullopt;
    return player;
}

Answer PotentialExp(Call& call) {
    const CPlayer target = CallersPlayer(call);
    const int targetId = target.Int(PlayerField::ID);
    const std::vector<int> materialIds =
        call.Ints("ConsumePlayerID", call.Int("ConsumeCount", 0, kMaxMaterials));
    Require(std::set(materialIds.begin(), materialIds.end()).size() == materialIds.size(),
            "a material twice");
    Require(std::ranges::count(materialIds, targetId) == 0, "the card as its own material");
    const int before = target.Int(PlayerField::PotentialExp);
    if (LevelByExp(call, before) >= kTopLevel)
        return Refusal::PotentialExp_AlreadyMaxPotential;

    int exp = 0;
    for (int kind = 0; const auto& [itemExp, key] : kExpItems) {
        const int count = call.Int(key);
        if (!TakeItem(call, call.clubId, kFirstExpItem + kind++, count))
            return Refusal::PotentialExp_IsNotExistExpItem;
        exp += itemExp * count;
    }
    for (const int materialId : materialIds) {
        const auto material = Material(call, materialId);
        if (!material)
            return Refusal::PotentialExp_IsNotExistCombinePlayer;
        exp += kCardExp[std::clamp(material->Int(PlayerField::Grade), 1, 5) - 1];
        RemovePlayer(call, call.clubId, materialId);
    }
    Require(exp > 0, "nothing to feed");
    SetPlayerField(call, targetId, PlayerField::PotentialExp, std::min(before + exp, TopExp(call)));
    AddItem(call, call.clubId, kPieceItem, static_cast<int>(materialIds.size()));
    return {};
}

/// Grants one level, for the SP and the items of that level's row. The card comes first in the reply.
Answer PotentialBreakthrough(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int level = player.Int(PlayerField::Potential);
    if (level >= kTopLevel)
        return Refusal::PotentialBreakthrough_AlreadyMaxPotential;
    if (LevelByExp(call, player.Int(PlayerField::PotentialExp)) <= level)
        return Refusal::PotentialBreakthrough_IsNotEnoughExp;
    Require(call.tables.m_mapPotential.contains(level + 1), "a level that the table lacks");
    const sDataPotential& next = call.tables.GetPotential(level + 1);
    if (!Spend(call, call.clubId, ClubField::SP, next.iNeedSP))
        return Refusal::PotentialBreakthrough_IsNotEnoughSP;
    if (!TakeItem(call, call.clubId, kBreakthroughItem, next.iNeedItem))
        return Refusal::PotentialBreakthrough_IsNotEnoughUpgrade;
    const int playerId = player.Int(PlayerField::ID);
    SetPlayerField(call, playerId, PlayerField::Potential, level + 1);
    Report(call, call.clubId, Deed::Breakthrough);

    return Answer().With(LoadPlayersWithFirst(call, call.clubId, playerId));
}

/// "AllStats" 1 to 4 puts one point into that group (attack, defence or goalkeeping, technique, physical); 0
/// spreads every point left, each to the group that has fewest.
Answer PotentialStats(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int choice = call.Int("AllStats", 0, static_cast<int>(std::size(kPoints)));
    std::array<int, std::size(kPoints)> points{};
    for (size_t group = 0; group < points.size(); ++group)
        points[group] = player.Int(kPoints[group]);
    int left = player.Int(PlayerField::Potential) - SpentPoints(player);
    if (left <= 0)
        return Refusal::PotentialStats_IsNotEnoughStats;

    if (choice != 0)
        ++points[choice - 1];
    else
        for (; left > 0; --left)
            ++*std::ranges::min_element(points);
    for (size_t group = 0; group < points.size(); ++group)
        SetPlayerField(call, player.Int(PlayerField::ID), kPoints[group], points[group]);
    return {};
}

/// Gives back every point spent, for one item 102.
Answer PotentialInitialization(Call& call) {
    const CPlayer player = CallersPlayer(call);
    if (SpentPoints(player) == 0)
        return Refusal::PotentialInitialization_IsNotExistPotential;
    if (!TakeItem(call, call.clubId, kResetItem, 1))
        return Refusal::PotentialInitialization_IsNotEnoughInitialization;
    for (const PlayerField field : kPoints)
        SetPlayerField(call, player.Int(PlayerField::ID), field, 0);
    return {};
}

} // namespace

Feature PotentialFeature() {
    using Id = eKZPMessage;
    return {.calls = {{Id::PotentialExp, PotentialExp},
                      {Id::PotentialBreakthrough, PotentialBreakthrough},
                      {Id::PotentialStats, PotentialStats},
                      {Id::PotentialInitialization, PotentialInitialization}}};
}

} // namespace prxm2::server
