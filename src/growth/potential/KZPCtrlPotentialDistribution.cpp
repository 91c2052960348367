/*
 * Shows how many potential points a player has left and lights the buttons that can act on them:
 * spending needs a point left, taking back needs one spent.
 */
#include "growth/potential/KZPCtrlPotentialDistribution.h"

#include "club/KZPClubManager.h"
#include "club/ability/KZPCtrlPlayerAbility.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPotentialDistribution::SetDistributeData(int playerID, int iPoten, int iUsedPoten) {
    const KZPClubManager& club = KZPClubManager::inst();
    if (club.GetPlayerIndexbyPlayerID(playerID) >= 0)
        m_ctrlAbility->SetPlayerAbilityDetail(*club.GetPlayerbyPlayerID(playerID));
    // With 7 levels granted and 4 points spent, 3 are left, so both spending and resetting are
    // open.
    const int left = iPoten - iUsedPoten;
    m_lblPoten->SetText(Format("{1}: {0}", left, KZPDataManager::GetString("label", "distributable")));
    for (Button* button : m_btnDistribute->GetAllBelow<Button>())
        button->SetEnabled(left > 0);
    m_btnDistributeAll->SetEnabled(left > 0);
    m_btnRedistribute->SetEnabled(iUsedPoten > 0);
}

ENGINE_COMPONENT(KZPCtrlPotentialDistribution, KZPCtrl) {
    ENGINE_FIELDS(m_lblPoten, m_btnDistribute, m_btnDistributeAll, m_btnRedistribute, m_ctrlAbility);
}

} // namespace prxm2
