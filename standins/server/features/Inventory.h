#pragma once

#include <map>

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The most of one item that a club can hold.
constexpr int kItemCountLimit = 9999;

int CountItem(World& world, int clubId, int itemId);

/// Adds to the club's inventory, up to the limit of one row.
void AddItem(World& world, int clubId, int itemId, int count);

/// Takes that many if the club has them, and tells whether it had.
[[nodiscard]] bool TakeItem(World& world, int clubId, int itemId, int count);

/// Gives an item of any kind: GP, SP and TP go to the club's money, anything else to its inventory.
void Grant(World& world, int clubId, int itemId, int count);

/// What opening a box `times` over holds, by item: P2 items each time, each drawn from G1 to G5 alike.
std::map<int, int> DrawBox(World& world, const sDataItem& box, int times);

} // namespace prxm2::server
