/*
 * Looks up a group's name, finds a rank's reward tier and rebuilds a list of rankers.
 */
#include "match/infinity/InfinityTexts.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

std::string InfinitySeasonGroupName(int group) {
    constexpr int kGroups = 4;
    // The text keys go in tens, so group 3 reads key 30; groups outside 1 to 4 skip the lookup.
    return group >= 1 && group <= kGroups ? KZPDataManager::GetString("group", 10 * group) : std::string();
}

int RewardTier(std::span<const int> bounds, int rank) {
    // The bounds must ascend: with 1, 10 and 100, rank 7 gives tier 1 and rank 500 gives 3.
    const auto found = std::ranges::find_if(bounds, [rank](int bound) { return bound >= rank; });
    return static_cast<int>(found - bounds.begin());
}

void FillInfinityRankers(KZPCtrlList& list, const Object& pattern, const CInfinityRankerList& rankers) {
    list.DeleteAllItem();
    for (const auto& ranker : rankers) {
        Object& row = list.AddItem(pattern);
        row.SetName(ranker->Text(eKZPMSGInfinityRanker::ClubID));
        row.Require<KZPCtrlItemRankFriend>().SetData(*ranker);
    }
    KZPGridController::ArrangeGrid(list.m_grid, true);
}

} // namespace prxm2
