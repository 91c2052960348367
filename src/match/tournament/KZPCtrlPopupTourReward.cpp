/*
 * Shows the reward rows of one kind of tournament at a time. Opening the popup picks tab 0, and
 * each tab choice rebuilds the list from the shared table.
 */
#include "match/tournament/KZPCtrlPopupTourReward.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "match/tournament/KZPCtrlItemTourReward.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"
#include "ui/KZPPanel.h"

namespace prxm2 {
namespace {

constexpr int kTabGroup = 61;

} // namespace

void KZPCtrlPopupTourReward::SetPopupTourReward() {
    OpenPopup();
    KZPPanel::InitToggle(kTabGroup);
    OnClickTab(0);
}

void KZPCtrlPopupTourReward::OnClickTab(int index) {
    m_curTab = index;
    const std::vector<sDataTournament>& table = KZPDataManager::inst().m_listTour;
    // The old tab's rows go first, or the new ones would be added after them.
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        // The key given to Adding is the place in the whole table, so a tab's first row need not
        // have key 0.
        if (table[row].iType == index)
            m_ctrlView->Adding<KZPCtrlItemTourReward>(*m_pfItem, row).SetDataTourReward(table[row], index);
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPopupTourReward, KZPCtrlPopup) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView);
    ENGINE_HANDLERS(OnClickTab);
}

} // namespace prxm2
