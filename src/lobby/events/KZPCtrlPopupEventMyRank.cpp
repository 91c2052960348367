/*
 * Shows an event's ranker list as a dismissable popup, emptying the view before it is filled so
 * that rows of an earlier opening do not remain, then arranging the grid.
 */
#include "lobby/events/KZPCtrlPopupEventMyRank.h"

#include "engine/scene/Reflect.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPCtrlPopupEventMyRank::SetPopup(const CEventRankerList& list) {
    OpenPopup(eBackground::Dismissable);
    m_ctrlView->DeleteAllItem();
    m_ctrlView->Fill<KZPCtrlItemRankFriend>(*m_pfItem, list, eKZPMSGEventRanker::ClubID);
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPopupEventMyRank, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_pfItem);
}

} // namespace prxm2
