/*
 * Rebuilds the scorer list on each call, one row per entry in the order given, with the prefab
 * chosen by m_isGoaler.
 */
#include "match/result/KZPCtrlScorer.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

void KZPCtrlScorer::SetScorer(std::span<const KZPScorerSave> scorers) {
    Show();
    // The old rows go first; without this a second call would add to them.
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    int index = 0;
    for (const KZPScorerSave& entry : scorers) {
        auto& row =
            m_ctrlView->Adding<KZPCtrlGoalPlayer>(entry.m_isGoaler ? *m_prefGoal : *m_prefAssist, index++);
        row.m_isStataic = true;
        row.SetGoalPlayer(entry.m_isGoaler, entry.m_player, entry.m_min, entry.m_count);
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
}

ENGINE_COMPONENT(KZPCtrlScorer, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefGoal, m_prefAssist);
}

} // namespace prxm2
