#pragma once

#include "match/modes/KZPCtrlItemLeagueList.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The league's season rewards: the leagues on one side, and the chosen league's five tiers, rank 1 first,
/// on the other. It opens on the user's league.
class KZPCtrlPopupNBLeaugeReward : public KZPCtrl {
public:
    static constexpr int kTiers = 5;

    Ref<KZPCtrlList> m_ctrlViewTitle;
    Ref<KZPCtrlList> m_ctrlViewReward;
    Ref<KZPCtrlItemLeagueList> m_pfItemList;
    Ref<KZPCtrlItemLeagueReward> m_pfItemReward;
    int m_myNBLeague = 0;
    bool bUpdated = false;
    int curSelected = 0;

    void SetPopup(int myNBLeague);
    void UpdateControl() override;
    void OnClickTitle(int idx);
    void OnClickExit() override { ClosePopup(); }
    void OnCreate() override;
};

/// The tier of a rank in the league's reward table (0 the worst, for ranks 7 to 9, up to 4 for rank 1), or
/// -1 for a rank without a reward.
int NimbraLeagueRewardTier(int rank);

} // namespace prxm2
