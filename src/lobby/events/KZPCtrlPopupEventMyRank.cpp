#include "lobby/events/KZPCtrlPopupEventMyRank.h"

#include "engine/scene/Reflect.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPCtrlPopupEventMyRank::SetPopup(const CEventRankerList& list) {
    OpenPopup(eBackground::Dismissable);
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (const auto& ranker : list) {
        Object& row = m_ctrlView->AddItem(*m_pfItem);
        row.SetName(std::to_string(ranker->Int(eKZPMSGEventRanker::ClubID)));
        row.Require<KZPCtrlItemRankFriend>().SetData(*ranker);
        row.Show();
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPopupEventMyRank, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_pfItem);
}

} // namespace prxm2
