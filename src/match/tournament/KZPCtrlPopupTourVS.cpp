/*
 * Shows a tournament's bracket in two steps: SetPopupTourVS opens it with empty cells and sends
 * the request, and OnSetList fills the cells when the reply comes.
 */
#include "match/tournament/KZPCtrlPopupTourVS.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/tournament/KZPCtrlItemTourVS.h"
#include "match/tournament/KZPCtrlItemTournament.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void KZPCtrlPopupTourVS::SetPopupTourVS(int idx) {
    OpenPopup();
    // The last bracket shown stays hidden until this one's matches arrive.
    for (const Ref<KZPCtrlItemTourVS>& cell : m_ctrlVSList)
        cell->SetEnable(false, false);
    // The request numbers tournaments from 1, so idx 0 is asked for as 1.
    KZPWebServer::inst().RequestTournamentMatchResultList(idx + 1);
    m_lblTitle->SetText(Format("{0} - {1}", KZPDataManager::GetString("label", "round16"),
                               KZPDataManager::GetString("tourName", idx)));
    m_sprTourIcon->SetSprite(Format("tournament{0}", KZPCtrlItemTournament::tourIndex.at(idx) + 1));
}

void KZPCtrlPopupTourVS::OnSetList(const CTournamentMatchResultList& list) {
    // With 8 records, cells 0-7 are filled and 8-15 hidden; records beyond the sixteenth are
    // ignored. For the winner's cell only the home side is touched, as its other parts were hidden
    // on opening.
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell < list.nCount())
            m_ctrlVSList[cell]->SetData(*list[cell]);
        else
            m_ctrlVSList[cell]->SetEnable(false, cell == kWinnerCell);
    }
}

ENGINE_COMPONENT(KZPCtrlPopupTourVS, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblTitle, m_ctrlVSList, m_sprTourIcon);
}

} // namespace prxm2
