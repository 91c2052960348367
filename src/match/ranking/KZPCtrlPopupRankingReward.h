#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The row of the world ranking's reward table that a season's final rank earns, or -1 for a rank below 1.
int WorldRankingRewardRow(int rank);

/// The world ranking's reward table: one row a tier of ranks, best first.
class KZPCtrlPopupRankingReward : public KZPCtrl {
public:
    Ref<Object> m_pfItem; ///< a KZPCtrlItemLeagueReward
    Ref<KZPCtrlList> m_ctrlView;

    /// `myPoint` is not shown.
    void SetPopup(int myPoint);
    void UpdateControl() override;
    void OnClickExit() override;
    void OnCreate() override;
};

} // namespace prxm2
