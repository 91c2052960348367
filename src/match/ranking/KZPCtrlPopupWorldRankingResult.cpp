/*
 * Fills the popup that closes a ranking season. SetPopup updates the alarm and opens the popup
 * first, then writes the season's figures, and last turns the final rank into a reward row through
 * WorldRankingRewardRow. The reward texts come from the same table that the reward popup lists.
 */
#include "match/ranking/KZPCtrlPopupWorldRankingResult.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "match/modes/ModeTexts.h"
#include "match/ranking/KZPCtrlPopupRankingReward.h"

namespace prxm2 {

void KZPCtrlPopupWorldRankingResult::SetPopup(const CWorldRankingNewSeason& cWorldRankingNewSeason,
                                              int nParam) {
    using enum eKZPMSGWorldRankingNewSeason;
    KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::WorldRankingNewSeason);
    OpenPopup();
    // The alarm is updated and the popup opened by now, so a nonzero value skips only the texts,
    // and the labels keep what they had.
    if (nParam != 0)
        return;
    m_lblSeason->SetText(
        SeasonTitle(cWorldRankingNewSeason.Text(SeasonYear), cWorldRankingNewSeason.Text(SeasonRound)));
    m_lblPoint->SetText(Format("{0}P", cWorldRankingNewSeason.Text(SeasonPoint)));
    m_lblResult->SetText(
        Format(KZPDataManager::GetString("tour", "finishrank"), cWorldRankingNewSeason.Text(SeasonRank)));
    // Emptied first, so that a rank without a reward does not leave the texts of an earlier
    // result.
    m_lblContent1->SetText("");
    m_lblContent2->SetText("");
    const int row = WorldRankingRewardRow(cWorldRankingNewSeason.Int(SeasonRank));
    const auto& table = KZPDataManager::inst().m_listWorldRanking;
    // The row is derived from the thresholds in KZPGlobal but indexes a separate table, so it is
    // checked against that table's size as well as for -1.
    if (row < 0 || row >= static_cast<int>(table.size()))
        return;
    const sDataWorldRanking& reward = table[static_cast<size_t>(row)];
    m_lblContent1->SetText(
        KZPCtrlItemLeagueReward::RewardText(reward.szKeyReward1, reward.szKeyReward1Count));
    m_lblContent2->SetText(
        KZPCtrlItemLeagueReward::RewardText(reward.szKeyReward2, reward.szKeyReward2Count));
}

void KZPCtrlPopupWorldRankingResult::OnClickExit() {
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupWorldRankingResult, KZPCtrl) {
    ENGINE_FIELDS(m_lblSeason, m_lblPoint, m_lblResult, m_lblContent1, m_lblContent2, m_lblTitle1,
                  m_lblTitle2);
    ENGINE_HANDLERS(OnClickExit);
}

} // namespace prxm2
