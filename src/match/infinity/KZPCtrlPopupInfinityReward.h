#pragma once

#include "match/modes/KZPCtrlItemLeagueList.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The infinity mode's reward table: the four groups and the overall ranking on one side, the seven tiers of
/// the chosen one on the other. It opens on the club's own group, written in gold.
class KZPCtrlPopupInfinityReward : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlViewTitle; ///< its rows are a radio group
    Ref<KZPCtrlList> m_ctrlViewReward;
    Ref<KZPCtrlItemLeagueList> m_pfItemList;
    Ref<KZPCtrlItemLeagueReward> m_pfItemReward;
    int m_iJoinGroup = 0;
    bool bUpdated = false; ///< the lists are to be made again
    int curSelected = 0;

    void SetPopup(int iJoinGroup);
    void UpdateControl() override;
    void OnClickTitle(int idx);
    void OnClickExit() override { ClosePopup(); }

    void OnCreate() override;
};

} // namespace prxm2
