// Engravings: items that a card wears in three slots, each adding its value to one group of stats, and the
// combining of three of them into a new one.

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kSlotCount = 3;
constexpr int kFirstEngraving = 132;
constexpr int kLastEngraving = 146;
constexpr int kKindCount = 5;
constexpr int kDefenceKind = 2;
constexpr int kGoalkeepingKind = 5;
constexpr int kCombinedCount = 3;

/// The GP that taking an engraving off costs, by its value.
constexpr int kReleaseGP[] = {10, 30, 100};

/// An engraving's item id is its kind (the group of stats, 1 to 5) + its value (1 to 3) x 5 + 126.
struct Engraving {
    int kind = 0;
    int value = 0;

    static Engraving OfItem(int itemId) {
        const int offset = itemId - kFirstEngraving;
        return {offset % kKindCount + 1, offset / kKindCount + 1};
    }

    int ItemId() const { return kind + value * kKindCount + 126; }
    bool IsValid() const { return kind >= 1 && kind <= kKindCount && value >= 1 && value <= 3; }
};

bool IsEngraving(int itemId) {
    return itemId >= kFirstEngraving && itemId <= kLastEngraving;
}

/// The two fields of a slot, which travels from 1.
std::pair<PlayerField, PlayerField> SlotAt(int slot) {
    const PlayerField kind = PlayerField::EngraveStats1 + 2 * (slot - 1);
    return {kind, kind + 1};
}

Engraving Mounted(const CPlayer& player, int slot) {
    const auto [kind, value] = SlotAt(slot);
    return {player.Int(kind), player.Int(value)};
}

void Empty(World& world, const CPlayer& player, int slot) {
    const auto [kind, value] = SlotAt(slot);
    SetPlayerField(world, player.Int(PlayerField::ID), kind, 0);
    SetPlayerField(world, player.Int(PlayerField::ID), value, 0);
}

/// A goalkeeper has no defence to engrave, and a field player no goalkeeping.
bool Fits(World& world, const CPlayer& player, const Engraving& engraving) {
    const bool isKeeper = world.tables.GetPlayer(player.Int(PlayerField::License)).iPosition == 0;
    return engraving.kind != (isKeeper ? kDefenceKind : kGoalkeepingKind);
}

Answer EngraveRegister(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int itemId = call.Int("InventoryItemID");
    const int slot = call.Int("EngraveSlot", 1, kSlotCount);
    Require(IsEngraving(itemId), "not an engraving");
    const Engraving engraving = Engraving::OfItem(itemId);
    Require(Fits(call, player, engraving), "an engraving that the position has no use for");
    if (Mounted(player, slot).kind != 0)
        return Refusal::EngraveRegister_AlreadyExistEngrave;
    if (!TakeItem(call, call.clubId, itemId, 1))
        return Refusal::EngraveRegister_IsNotEnoughInventoryItem;
    const auto [kind, value] = SlotAt(slot);
    SetPlayerField(call, player.Int(PlayerField::ID), kind, engraving.kind);
    SetPlayerField(call, player.Int(PlayerField::ID), value, engraving.value);
    return {};
}

/// Takes the engraving off for GP and gives it back.
Answer EngraveUnregister(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int slot = call.Int("EngraveSlot", 1, kSlotCount);
    const Engraving engraving = Mounted(player, slot);
    if (engraving.kind == 0)
        return Refusal::EngraveUnregister_IsNotExistEngrave;
    Require(engraving.IsValid(), "a slot that holds no engraving of the table");
    if (!Spend(call, call.clubId, ClubField::GP, kReleaseGP[engraving.value - 1]))
        return Refusal::EngraveUnregister_IsNotEnoughGP;
    Empty(call, player, slot);
    AddItem(call, call.clubId, engraving.ItemId(), 1);
    return {};
}

/// Breaks the engraving, for nothing.
Answer DeleteEngrave(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int slot = call.Int("EngraveSlot", 1, kSlotCount);
    if (Mounted(player, slot).kind == 0)
        return Refusal::DeleteEngrave_IsNotExistEngrave;
    Empty(call, player, slot);
    return {};
}

/// Three engravings of one grade make one of the next grade (of the top grade, another of the top grade), of
/// a kind drawn at random. Param tells which: its value x 10 + its kind.
Answer InventoryCombine(Call& call) {
    call.Int("Count", kCombinedCount, kCombinedCount);
    const std::vector<int> items = call.Ints("InventoryID", kCombinedCount, kFirstEngraving, kLastEngraving);
    const int grade = call.tables.GetItemDesc(items.front()).iEngraveGrade;
    std::map<int, int> counts;
    for (const int itemId : items) {
        Require(call.tables.GetItemDesc(itemId).iEngraveGrade == grade, "engravings of different grades");
        ++counts[itemId];
    }
    for (const auto& [itemId, count] : counts)
        Require(TakeItem(call, call.clubId, itemId, count), "engravings that the club does not have");

    const auto ofGrade = [&](int wanted) {
        std::vector<int> found;
        for (int itemId = kFirstEngraving; itemId <= kLastEngraving; ++itemId) {
            if (call.tables.GetItemDesc(itemId).iEngraveGrade == wanted)
                found.push_back(itemId);
        }
        return found;
    };
    std::vector<int> pool = ofGrade(grade + 1);
    if (pool.empty())
        pool = ofGrade(grade);
    const int madeId = pool.at(call.random.Range(0, static_cast<int>(pool.size())));
    AddItem(call, call.clubId, madeId, 1);
    const Engraving made = Engraving::OfItem(madeId);
    return Answer().WithParam(made.value * 10 + made.kind);
}

} // namespace

Feature EngravesFeature() {
    using Id = eKZPMessage;
    return {.calls = {{Id::EngraveRegister, EngraveRegister},
                      {Id::EngraveUnregister, EngraveUnregister},
                      {Id::DeleteEngrave, DeleteEngrave},
                      {Id::InventoryCombine, InventoryCombine}}};
}

} // namespace prxm2::server
