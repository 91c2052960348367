#include "match/history/KZPCtrlItemTourHistory.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

// It fills itself at once and has nothing to refresh later.
void KZPCtrlItemTourHistory::OnShow() {
    const std::string won = KZPDataManager::GetString("label", "timesWon");
    const KZPClubManager& club = KZPClubManager::inst();
    m_lbl512->SetText(Format(won, club.GetTournament512WinCount()));
    m_lbl1024->SetText(Format(won, club.GetTournament1024WinCount()));
}

ENGINE_COMPONENT(KZPCtrlItemTourHistory, KZPCtrl) {
    ENGINE_FIELDS(m_lbl512, m_lbl1024);
}

} // namespace prxm2
