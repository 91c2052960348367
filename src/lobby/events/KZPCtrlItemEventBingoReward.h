#pragma once

#include "core/tables/ClubRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The reward of one bingo line, marked once it is claimed.
class KZPCtrlItemEventBingoReward : public KZPCtrl {
public:
    Ref<Label> m_lblLine;
    Ref<Label> m_lblReward;
    Ref<Sprite> m_sprIcon;
    Ref<Object> m_objRewarded;

    void SetRewardList(const sDataEventBingo_Reward& row, bool rewarded);
};

} // namespace prxm2
