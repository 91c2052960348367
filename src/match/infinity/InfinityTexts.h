#pragma once

#include <span>
#include <string>

#include "engine/scene/Object.h"
#include "net/records/InfinityRecords.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

// What the infinity screen and its popups share.

/// The name that a season's title gives the group of areas 1 to 4; any other group has none.
std::string InfinitySeasonGroupName(int group);

/// The tier of a rank: the first index whose bound is at least the rank, or the count of bounds past them
/// all.
int RewardTier(std::span<const int> bounds, int rank);

/// Replaces the rows of `list` with one `KZPCtrlItemRankFriend` row per ranker, made from `pattern` and named
/// by its club, and scrolls back to the start.
void FillInfinityRankers(KZPCtrlList& list, const Object& pattern, const CInfinityRankerList& rankers);

} // namespace prxm2
