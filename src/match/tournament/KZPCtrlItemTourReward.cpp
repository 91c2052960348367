/*
 * Fills one row of the reward table from a data record, with its texts looked up by key.
 */
#include "match/tournament/KZPCtrlItemTourReward.h"

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/RewardText.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/tournament/KZPCtrlItemTournament.h"

namespace prxm2 {

void KZPCtrlItemTourReward::SetDataTourReward(const sDataTournament& data, int /*iType*/) {
    m_lblGrade->SetText(KZPDataManager::GetString("tourRank", data.iRank));
    const std::string sp = KZPDataManager::GetString("item", "SP");
    // The amount and the SP name swap places by language: 500 comes before the name, or after it
    // when IsAlignRight holds.
    m_lblReward1->SetText(
        KZPDataManager::IsAlignRight()
            ? Format("{1} {0:n0}", data.iRewardSP, sp)
            : Format("{0:n0} {1}", data.iRewardSP, KZPColorManager::inst().SetColor(eCLR::SP, sp)));
    constexpr int ticket = KZPGlobal::iTournamentTicket;
    // No tickets still sets an empty text, so a row filled again keeps nothing from its earlier
    // record.
    m_lblReward2->SetText(
        data.iRewardCoin > 0 ? RewardText(ticket, data.iRewardCoin, KZPDataManager::GetString("item", ticket))
                             : std::string());
}

ENGINE_COMPONENT(KZPCtrlItemTourReward, KZPCtrl) {
    ENGINE_FIELDS(m_lblGrade, m_lblReward1, m_lblReward2);
}

} // namespace prxm2
