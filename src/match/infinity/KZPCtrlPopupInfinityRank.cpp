/*
 * Opens the popup when an overall ranking arrives, lets a shared helper write the rows into its
 * list, and puts the tab group back when the popup hides.
 */
#include "match/infinity/KZPCtrlPopupInfinityRank.h"

#include "engine/scene/Reflect.h"
#include "match/infinity/InfinityTexts.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

void KZPCtrlPopupInfinityRank::OnSetList(const CInfinityRankerList& cInfinityRankerList) {
    if (!IsShown())
        OpenPopup();
    FillInfinityRankers(*m_ctrlView, m_prefab->GetObject(), cInfinityRankerList);
}

void KZPCtrlPopupInfinityRank::OnHide() {
    KZPCtrl::OnHide();
    KZPPanel::InitToggle(kTabs);
}

ENGINE_COMPONENT(KZPCtrlPopupInfinityRank, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefab, m_lblTitle);
    ENGINE_HANDLERS(OnClickTab, OnClickExit);
}

} // namespace prxm2
