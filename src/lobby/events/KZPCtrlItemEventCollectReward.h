#pragma once

#include <array>

#include "core/tables/ClubRows.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The reward of one band of ranks of the collect event: the band, and one or two reward icons.
class KZPCtrlItemEventCollectReward : public KZPCtrl {
public:
    Ref<Label> m_lblRank;
    std::array<Ref<Object>, 2> m_ctrlReward;

    void SetRewardList(const sDataEvent_Reward& row);
};

} // namespace prxm2
