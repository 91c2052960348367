#pragma once

#include <string>
#include <string_view>

namespace prxm2 {

/// Item ids below this one are currencies (GP, SP and TP are 1 to 3), each with a colour of its own.
constexpr int kFirstItemId = 100;

inline bool IsCurrency(int itemId) {
    return itemId < kFirstItemId;
}

/// How `count` of a reward reads in a row: a currency as "count name" in its own colour, anything else as
/// "name xcount" with the name in the item colour. The caller gives the name, as its table names the item.
std::string RewardText(int itemId, std::string_view count, std::string_view name);
std::string RewardText(int itemId, int count, std::string_view name);

} // namespace prxm2
