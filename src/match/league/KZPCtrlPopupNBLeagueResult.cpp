/*
 * Tells a club how its league season ended, from one new-season record. The rank is used three
 * times: for the finish text, for the reward tier and, with the league and group, for whether the
 * club moves to another league. SetPopup clears the alarm and opens before it fills any label.
 */
#include "match/league/KZPCtrlPopupNBLeagueResult.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/BalanceTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/league/KZPCtrlPopupNBLeaugeReward.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "match/modes/ModeTexts.h"

namespace prxm2 {
namespace {

/// The league's row of the reward table, or null for an id that names none.
const sDataNimbraLeague* LeagueRow(int league) {
    const std::vector<sDataNimbraLeague>& leagues = KZPDataManager::inst().m_listNimbraLeague;
    // Ids count from 1 and the table from 0, so league 1 is entry 0. The pointer returned refers
    // into the data manager's own table, not to a copy.
    if (league < 1 || league > static_cast<int>(leagues.size()))
        return nullptr;
    return &leagues[league - 1];
}

} // namespace

void KZPCtrlPopupNBLeagueResult::SetPopup(const CNimbraLeagueNewSeason& cNimbraLeagueNewSeason, int nParam) {
    using enum eKZPMSGNimbraLeagueNewSeason;
    KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::NimbraLeagueNewSeason);
    OpenPopup();
    // A nonzero nParam ends here, with the alarm cleared and the popup open but the labels
    // untouched.
    if (nParam != 0)
        return;
    const CNimbraLeagueNewSeason& season = cNimbraLeagueNewSeason;
    const int league = season.Int(SeasonLeagueID);
    const int group = season.Int(SeasonGroupID);
    const int rank = season.Int(SeasonRank);
    m_lblSeason->SetText(SeasonTitle(season.Text(SeasonYear), season.Text(SeasonRound)));
    // The inner Format puts the group number into its own text before that text is joined to the
    // league's name.
    m_lblLeagueName->SetText(
        Format("{0} {1}", LeagueName(league), Format(KZPDataManager::GetString("nbleague", "group"), group)));
    m_lblState->SetText(Format(KZPDataManager::GetString("tour", "finishrank"), rank));
    // The dashes are written first and stay when the league has no row or the rank earns no tier.
    m_lblContent1->SetText("-");
    m_lblContent2->SetText("-");

    const sDataNimbraLeague* row = LeagueRow(league);
    const int tier = NimbraLeagueRewardTier(rank);
    // A negative tier means no reward. It has to be ruled out before the cast below, which would
    // turn it into a huge index.
    if (row && tier >= 0) {
        const auto at = static_cast<size_t>(tier);
        m_lblContent1->SetText(
            KZPCtrlItemLeagueReward::RewardText(row->szKeyReward1[at], row->szKeyReward1Count[at]));
        m_lblContent2->SetText(
            KZPCtrlItemLeagueReward::RewardText(row->szKeyReward2[at], row->szKeyReward2Count[at]));
    }

    const int state = KZPGlobal::GetNimbraLeagueState(league, group, rank);
    // The state is a step in league ids: from league 3 a state of 1 names league 4, -1 names
    // league 2, and 0 names league 3 again.
    const std::string name = LeagueName(league + state);
    // The sign picks the wording: result0 for going down, result2 under a congratulation for going
    // up, and result1 for staying.
    if (state < 0)
        m_lblResult->SetText(Format(KZPDataManager::GetString("nbleague", "result0"), name));
    else if (state > 0)
        m_lblResult->SetText(Format("{0}\n{1}", KZPDataManager::GetString("label", "congratulation"),
                                    Format(KZPDataManager::GetString("nbleague", "result2"), name)));
    else
        m_lblResult->SetText(Format(KZPDataManager::GetString("nbleague", "result1"), name));
}

ENGINE_COMPONENT(KZPCtrlPopupNBLeagueResult, KZPCtrl) {
    ENGINE_FIELDS(m_lblSeason, m_lblLeagueName, m_lblState, m_lblContent1, m_lblContent2, m_lblResult);
    ENGINE_HANDLERS(OnClickExit);
}

} // namespace prxm2
