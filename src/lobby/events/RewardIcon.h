#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Fills a reward icon of the event window (lobby/events/reward_icon.xml): the inventory's item icon with its
/// count, and the item's name as the tooltip. An item id of 0 hides it, and a count of 0 shows the item
/// alone.
void ShowRewardIcon(Object& icon, int itemID, int itemCount, int limitMax = 9999);

} // namespace prxm2
