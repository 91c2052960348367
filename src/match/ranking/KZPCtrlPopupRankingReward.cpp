/*
 * Maps a final rank to a row of the reward table and lists that table in a popup. SetPopup only
 * opens the popup, while UpdateControl rebuilds the rows from the game data.
 */
#include "match/ranking/KZPCtrlPopupRankingReward.h"

#include "core/KZPDataManager.h"
#include "core/tables/BalanceTables.h"
#include "engine/scene/Reflect.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

int WorldRankingRewardRow(int rank) {
    const int tiers = static_cast<int>(KZPGlobal::m_worldrankingReward.size());
    for (int tier = 0; tier < tiers; ++tier) {
        // The thresholds are read from the highest rank number down, and the row index runs the
        // other way. With thresholds 101, 11 and 1, for example, rank 50 fails 101 and meets 11 at
        // tier 1, which gives row 3 - 1 - 1 = 1; rank 5 gives row 0, the best.
        if (rank >= KZPGlobal::m_worldrankingReward[tier])
            return tiers - 1 - tier;
    }
    return -1;
}

void KZPCtrlPopupRankingReward::SetPopup(int /*myPoint*/) {
    OpenPopup();
}

void KZPCtrlPopupRankingReward::UpdateControl() {
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    int index = 0;
    for (const sDataWorldRanking& tier : KZPDataManager::inst().m_listWorldRanking) {
        m_ctrlView->Adding<KZPCtrlItemLeagueReward>(*m_pfItem, index++)
            .SetRewardData(tier.szTitle, tier.szKeyReward1, tier.szKeyReward1Count, tier.szKeyReward2,
                           tier.szKeyReward2Count);
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPCtrlPopupRankingReward::OnClickExit() {
    ClosePopup();
}

void KZPCtrlPopupRankingReward::OnCreate() {
    m_pfItem->Hide();
}

ENGINE_COMPONENT(KZPCtrlPopupRankingReward, KZPCtrl) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView);
    ENGINE_HANDLERS(OnClickExit);
}

} // namespace prxm2
