// Training camps. A reserve player spends some hours at a camp of the table and comes back with a gain in one
// group of stats and a loss in another. The result stays in the camp's slot of the card until the slot is
// rolled again or given another camp.

#include "standins/server/features/Buildings.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kSlotCount = 3;
constexpr int kSlotsByGrade[] = {1, 1, 2, 2, 3};
constexpr int kRetryItem = 122;
constexpr int kFastPassItem = 123;

/// The three fields of a slot, from 0. A slot with a camp and a roll of 0 and 0 is the camp under way, so a
/// roll always gains at least 1.
struct Slot {
    PlayerField camp;
    PlayerField gain;
    PlayerField loss;
};

Slot SlotAt(int slot) {
    const PlayerField camp = PlayerField::TrainingID1 + 3 * slot;
    return {camp, camp + 1, camp + 2};
}

bool IsAtCamp(const CPlayer& player) {
    return player.Int(PlayerField::Formation) == kTrainingSlot;
}

bool IsUnderWay(const CPlayer& player, int slot) {
    const Slot fields = SlotAt(slot);
    return player.Int(fields.camp) != 0 && player.Int(fields.gain) == 0 && player.Int(fields.loss) == 0;
}

bool IsFinished(const CPlayer& player, int slot) {
    return player.Int(SlotAt(slot).camp) != 0 && !IsUnderWay(player, slot);
}

int UsableSlots(const CPlayer& player) {
    const int grade =
        std::clamp(player.Int(PlayerField::Grade), 1, static_cast<int>(std::size(kSlotsByGrade)));
    return kSlotsByGrade[grade - 1];
}

/// A longer camp promises more, and the loss is always below the gain.
void Roll(World& world, int playerId, int slot, const sDataTraining& camp) {
    const int gain = world.random.Range(1 + camp.iPerid / 4, 3 + camp.iPerid / 2);
    const int loss = world.random.Range(0, gain);
    const Slot fields = SlotAt(slot);
    SetPlayerField(world, playerId, fields.gain, gain);
    SetPlayerField(world, playerId, fields.loss, loss);
}

/// Rolls the camp under way and sends the player back to the reserve.
void Finish(World& world, const CPlayer& player) {
    const int playerId = player.Int(PlayerField::ID);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsUnderWay(player, slot))
            Roll(world, playerId, slot, world.tables.GetTraingCamp(player.Int(SlotAt(slot).camp)));
    }
    world.db.Run("UPDATE player SET Formation = ?, training_until = 0 WHERE ID = ?",
                 {kReserveSlot, playerId});
}

Answer TrainingSelect(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int campId = call.Int("TrainingID");
    const int slot = call.Int("TrainingSlot", 0, kSlotCount - 1);
    Require(call.tables.m_mapTaining.contains(campId), "no such camp");
    Require(slot < UsableSlots(player), "a slot that the card's grade locks");
    if (IsAtCamp(player))
        return Refusal::TrainingSelect_AlreadyExistTraining;
    if (player.Int(PlayerField::Formation) != kReserveSlot)
        return Refusal::TrainingSelect_IsNotReservePlayer;
    for (int other = 0; other < kSlotCount; ++other) {
        if (other != slot && player.Int(SlotAt(other).camp) == campId)
            return Refusal::TrainingSelect_SameTraining;
    }
    const sDataTraining& camp = call.tables.GetTraingCamp(campId);
    if (!Spend(call, call.clubId, ClubField::SP, camp.iPrice))
        return Refusal::TrainingSelect_IsNotEnoughSP;

    const int playerId = player.Int(PlayerField::ID);
    const Slot fields = SlotAt(slot);
    SetPlayerField(call, playerId, fields.camp, campId);
    SetPlayerField(call, playerId, fields.gain, 0);
    SetPlayerField(call, playerId, fields.loss, 0);
    const Timestamp duration = Timestamp{camp.iPerid} * kHour * (100 - CampTimeCut(call, call.clubId)) / 100;
    call.db.Run("UPDATE player SET Formation = ?, training_until = ? WHERE ID = ?",
                {kTrainingSlot, call.now + duration, playerId});
    Report(call, call.clubId, Deed::Training);
    return {};
}

/// The slot is emptied and the SP is not given back.
Answer TrainingCancel(Call& call) {
    const CPlayer player = CallersPlayer(call);
    if (!IsAtCamp(player))
        return Refusal::TrainingCancel_PlayerIsNotTraining;
    const int playerId = player.Int(PlayerField::ID);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsUnderWay(player, slot))
            SetPlayerField(call, playerId, SlotAt(slot).camp, 0);
    }
    call.db.Run("UPDATE player SET Formation = ?, training_until = 0 WHERE ID = ?", {kReserveSlot, playerId});
    return {};
}

Answer TrainingComplete(Call& call) {
    const CPlayer player = CallersPlayer(call);
    if (!IsAtCamp(player))
        return Refusal::TrainingComplete_PlayerIsNotTraining;
    if (player.Int(PlayerField::TrainingCool) > 0)
        return Refusal::TrainingComplete_RemainTrainingCool;
    Finish(call, player);
    return {};
}

Answer TrainingEarlyComplete(Call& call) {
    const CPlayer player = CallersPlayer(call);
    if (!IsAtCamp(player))
        return Refusal::TrainingEarlyComplete_PlayerIsNotTraining;
    if (!TakeItem(call, call.clubId, kFastPassItem, 1))
        return Refusal::TrainingEarlyComplete_IsNotEnoughInventoryItem;
    Finish(call, player);
    return {};
}

/// Rolls a finished slot again. A player of the squad may do it too, but not one at a camp.
Answer TrainingInitialization(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int slot = call.Int("TrainingSlot", 0, kSlotCount - 1);
    if (IsAtCamp(player))
        return Refusal::TrainingInitialization_IsNotReservePlayer;
    if (!IsFinished(player, slot) || !call.tables.m_mapTaining.contains(player.Int(SlotAt(slot).camp)))
        return Refusal::TrainingInitialization_IsNotExistInitTraining;
    if (!TakeItem(call, call.clubId, kRetryItem, 1))
        return Refusal::TrainingInitialization_IsNotEnoughInventoryItem;
    Roll(call, player.Int(PlayerField::ID), slot, call.tables.GetTraingCamp(player.Int(SlotAt(slot).camp)));
    return {};
}

} // namespace

Feature TrainingFeature() {
    using Id = eKZPMessage;
    return {.calls = {{Id::TrainingSelect, TrainingSelect},
                      {Id::TrainingCancel, TrainingCancel},
                      {Id::TrainingComplete, TrainingComplete},
                      {Id::TrainingEarlyComplete, TrainingEarlyComplete},
                      {Id::TrainingInitialization, TrainingInitialization}}};
}

} // namespace prxm2::server
