/*
 * Shows the infinity reward rows as titles and the tiers of the picked one in a second list.
 * SetPopup only stores the group and raises the flags; UpdateControl does the building and picks
 * the club's own row through OnClickTitle, the handler that clicks on titles use too.
 */
#include "match/infinity/KZPCtrlPopupInfinityReward.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kTiers = 7;
constexpr float kScrollSnap = 0.3f;

const std::vector<sDataInfinityReward>& Rows() {
    return KZPDataManager::inst().m_listInfinityReward;
}

} // namespace

void KZPCtrlPopupInfinityReward::OnCreate() {
    // The two prefabs are patterns that Adding makes rows from, so they themselves stay out of
    // sight.
    m_pfItemList->GetObject().Hide();
    m_pfItemReward->GetObject().Hide();
}

void KZPCtrlPopupInfinityReward::SetPopup(int iJoinGroup) {
    OpenPopup();
    m_iJoinGroup = iJoinGroup;
    // Asked again while it is open, it is made again too.
    bUpdated = m_bUpdateReserve = true;
}

void KZPCtrlPopupInfinityReward::UpdateControl() {
    // Reading the flag also lowers it, so the lists are built once for a request and not at each
    // update.
    if (!std::exchange(bUpdated, false))
        return;
    m_ctrlViewTitle->DeleteAllItem();
    m_ctrlViewReward->DeleteAllItem();
    // Stays null when no row is of the joined group; then no title is picked and the reward list
    // stays empty until a click.
    const Object* mine = nullptr;
    m_ctrlViewTitle->BeginAdd();
    for (int index = 0; index < static_cast<int>(Rows().size()); ++index) {
        const sDataInfinityReward& row = Rows()[index];
        const bool isMine = row.iGroup == m_iJoinGroup;
        auto& item = m_ctrlViewTitle->Adding<KZPCtrlItemLeagueList>(m_pfItemList->GetObject(), index);
        item.SetData_Infinity(row, &GetObject(), m_ctrlViewTitle.Get(), index, isMine);
        if (!isMine)
            continue;
        mine = &item.GetObject();
        OnClickTitle(index);
        // OnClickTitle fills the tiers but does not touch the radio group, so the group is told
        // here which row is chosen and the check mark is set to match.
        if (auto* option = item.GetObject().Get<KZPCheckboxOption>()) {
            if (auto* group = m_ctrlViewTitle->GetGridRoot().Get<KZPCheckbox>())
                group->SetSelected(&item.GetObject());
            option->OnActivateCheckMark();
        }
    }
    m_ctrlViewTitle->EndAdd();
    KZPGridController::ArrangeAndPositioningGrid(*m_ctrlViewTitle, mine, kScrollSnap);
}

void KZPCtrlPopupInfinityReward::OnClickTitle(int idx) {
    // A row that the table does not have shows no tiers.
    if (idx < 0 || idx >= static_cast<int>(Rows().size()))
        return;
    curSelected = idx;
    m_ctrlViewReward->DeleteAllItem();
    m_ctrlViewReward->BeginAdd();
    for (int tier = 0; tier < kTiers; ++tier)
        m_ctrlViewReward->Adding<KZPCtrlItemLeagueReward>(m_pfItemReward->GetObject(), tier)
            .SetData_Infinity(Rows()[idx], tier);
    m_ctrlViewReward->EndAdd();
    // The tiers are arranged only after EndAdd, when the rows are all in the list.
    KZPGridController::ArrangeGrid(m_ctrlViewReward->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPopupInfinityReward, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlViewTitle, m_ctrlViewReward, m_pfItemList, m_pfItemReward);
    ENGINE_HANDLERS(OnClickTitle, OnClickExit);
}

} // namespace prxm2
