#pragma once

#include <string>

#include "core/tables/MatchRows.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One tier of a season reward table: the ranks it covers and its two rewards.
class KZPCtrlItemLeagueReward : public KZPCtrl {
public:
    Ref<Label> m_lblRank;
    Ref<Label> m_lblReward1;
    Ref<Label> m_lblReward2;

    /// A reward key below 100 is a currency, written count first in its own colour; any other key is an item,
    /// "name x count". A reward whose count is "0" is none, and reads "-".
    void SetRewardData(const std::string& szRank, const std::string& szReward1,
                       const std::string& szReward1Count, const std::string& szReward2,
                       const std::string& szReward2Count);

    /// The infinity table writes its ranks and rewards out in full: rank `index` (0 to 6) of that group.
    void SetData_Infinity(const sDataInfinityReward& data, int index);

    /// How one reward reads; "-" for none. A key that is no number is no reward either.
    static std::string RewardText(const std::string& szKey, const std::string& szCount);
};

} // namespace prxm2
