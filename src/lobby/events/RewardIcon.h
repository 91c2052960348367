#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Fills a reward icon of the event window (lobby/events/reward_icon.xml): the item's picture, its count up
/// to `limitMax`, and its name as the tooltip. An item id of 0 hides it, and a count of 0 shows
/// the item alone.
void ShowRewardIcon(Object& icon, int itemID, int itemCount, int limitMax = 9999);

} // namespace prxm2
