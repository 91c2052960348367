/*
 * Reads camp slots out of player records and supplies the stat group names and goalkeeper test
 * that the training views share.
 */
#include "growth/training/TrainingCamp.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"

namespace prxm2 {
namespace {

constexpr int kSlots = 3;
constexpr int kDefenceGroup = 2;
constexpr int kKeepingGroup = 5;

} // namespace

TrainingCamp TrainingCamp::Of(const CPlayer& player, int slot) {
    if (slot < 0 || slot >= kSlots)
        return {};
    // Each slot takes three consecutive fields in the order id, gain, loss, so slot 2 starts at
    // TrainingID1 + 6. Reordering those enum values would break this read.
    const auto [id, gain, loss] =
        player.Ints<3>(static_cast<eKZPMSGPlayer>(static_cast<int>(eKZPMSGPlayer::TrainingID1) + 3 * slot));
    return {.id = id, .gain = gain, .loss = loss};
}

const sDataTraining& TrainingCamp::Row() const {
    return KZPDataManager::inst().GetTraingCamp(id);
}

int ShownGroup(int group, bool isKeeper) {
    return isKeeper && group == kDefenceGroup ? kKeepingGroup : group;
}

std::string GroupName(int group) {
    return group >= 1 && group <= kKeepingGroup ? KZPDataManager::GetString("ability", group) : "";
}

bool IsKeeper(const CPlayer& player) {
    return PositionOf(player) == eKZPPosition::GK;
}

} // namespace prxm2
