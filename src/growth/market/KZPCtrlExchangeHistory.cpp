/*
 * Rebuilds the exchange history's rows from a template, and shows a notice when none is visible.
 */
#include "growth/market/KZPCtrlExchangeHistory.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPCtrlExchangeHistory::OnCreate() {
    m_pfItem->Hide();
}

void KZPCtrlExchangeHistory::SetHistory(const CExchangePlayerList& list) {
    // Cleared first, so that a second call replaces the rows.
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (int index = 0; index < list.nCount(); ++index) {
        Object& row = m_ctrlView->Adding(*m_pfItem);
        row.SetName(std::to_string(index));
        row.Show();
    }
    m_ctrlView->EndAdd();
    // Has to follow the loop, because the count depends on the rows having been shown.
    m_trmZeroHistory->Show(m_ctrlView->GetVisibleChildCount() == 0);
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlExchangeHistory, KZPCtrl) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView, m_trmZeroHistory);
}

} // namespace prxm2
