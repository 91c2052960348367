#pragma once

#include <string>

#include "core/tables/PlayerRows.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// One camp slot of a card, as the player record gives it.
struct TrainingCamp {
    int id = 0;   ///< 0 for an empty slot
    int gain = 0; ///< the roll, once the camp is finished
    int loss = 0;

    /// A slot outside 0-2 reads as empty.
    static TrainingCamp Of(const CPlayer& player, int slot);

    bool HasCamp() const { return id != 0; }
    bool IsRunning() const { return HasCamp() && gain == 0 && loss == 0; }
    bool IsFinished() const { return HasCamp() && !IsRunning(); }

    /// The table's row; zeros for an unknown camp.
    const sDataTraining& Row() const;
};

/// Goalkeepers train and engrave goalkeeping where others train defence, so group 2 shows as 5 for them.
int ShownGroup(int group, bool isKeeper);

/// The name of a stat group 1-5; "" for any other number.
std::string GroupName(int group);

/// Whether the card's footballer plays in goal.
bool IsKeeper(const CPlayer& player);

} // namespace prxm2
