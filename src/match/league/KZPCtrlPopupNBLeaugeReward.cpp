/*
 * Fills a popup with a list of leagues and the reward rows of the selected one. SetPopup only
 * stores the league and raises bUpdated; the next UpdateControl takes the flag down, rebuilds the
 * list and selects a row through OnClickTitle, the method that a tap on a row also reaches.
 * NimbraLeagueRewardTier needs no popup and reads the same rank table that OnClickTitle uses for
 * its row texts.
 */
#include "match/league/KZPCtrlPopupNBLeaugeReward.h"

#include "core/KZPDataManager.h"
#include "core/tables/BalanceTables.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kLastRewardedRank = 9;
constexpr float kScrollThreshold = 0.3f;

int LeagueIdOf(const sDataNimbraLeague& row) {
    // std::stoi throws for text without a leading number and for a number too large for an int.
    // Both become 0, so one such row does not stop the list from being built.
    try {
        return std::stoi(row.szKeyLeagueName);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Returns the first tier whose threshold the rank reaches, which works only while the thresholds
// fall from tier to tier. With 7 in tier 0 and 1 in tier 4, rank 8 stops at tier 0 and rank 1 goes
// on to tier 4.
int NimbraLeagueRewardTier(int rank) {
    if (rank < 1 || rank > kLastRewardedRank)
        return -1;
    const auto& tiers = KZPGlobal::m_nbleaguerankReward;
    for (int tier = 0; tier < static_cast<int>(tiers.size()); ++tier)
        if (rank >= tiers[tier])
            return tier;
    return -1;
}

void KZPCtrlPopupNBLeaugeReward::OnCreate() {
    m_pfItemList->GetObject().Hide();
    m_pfItemReward->GetObject().Hide();
}

void KZPCtrlPopupNBLeaugeReward::SetPopup(int myNBLeague) {
    m_myNBLeague = myNBLeague;
    bUpdated = true;
    OpenPopup();
}

void KZPCtrlPopupNBLeaugeReward::UpdateControl() {
    if (!std::exchange(bUpdated, false))
        return;
    const std::vector<sDataNimbraLeague>& leagues = KZPDataManager::inst().m_listNimbraLeague;
    m_ctrlViewTitle->DeleteAllItem();
    m_ctrlViewTitle->BeginAdd();
    Object* mine = nullptr;
    for (int index = 0; index < static_cast<int>(leagues.size()); ++index) {
        auto& row = m_ctrlViewTitle->Adding<KZPCtrlItemLeagueList>(m_pfItemList->GetObject(), index);
        const bool isMine = LeagueIdOf(leagues[index]) == m_myNBLeague;
        row.SetData(leagues[index], &GetObject(), m_ctrlViewTitle.Get(), index, isMine);
        if (isMine && !mine)
            mine = &row.GetObject();
    }
    // A club without a league of the table is shown the first one.
    if (!mine && !leagues.empty())
        mine = m_ctrlViewTitle->GetListItem(0);
    if (mine) {
        // No tap happens here, so the rewards and the check mark are set by two separate calls.
        OnClickTitle(mine->Require<KZPCtrlItemLeagueList>().m_category);
        mine->Require<KZPCheckboxOption>().OnActivateCheckMark();
    }
    m_ctrlViewTitle->EndAdd();
    KZPGridController::ArrangeAndPositioningGrid(*m_ctrlViewTitle, mine, kScrollThreshold);
}

void KZPCtrlPopupNBLeaugeReward::OnClickTitle(int idx) {
    const std::vector<sDataNimbraLeague>& leagues = KZPDataManager::inst().m_listNimbraLeague;
    if (idx < 0 || idx >= static_cast<int>(leagues.size()))
        return;
    curSelected = idx;
    const sDataNimbraLeague& league = leagues[idx];
    m_ctrlViewReward->DeleteAllItem();
    m_ctrlViewReward->BeginAdd();
    for (int place = 0; place < kTiers; ++place) {
        // Tiers run from worst to best, so they are read backwards: place 0 takes tier 4 and place
        // 4 takes tier 0.
        const int tier = kTiers - 1 - place;
        m_ctrlViewReward->Adding<KZPCtrlItemLeagueReward>(m_pfItemReward->GetObject(), place)
            .SetRewardData(KZPDataManager::GetString("nbleague", KZPGlobal::m_nbleaguerankReward[tier]),
                           league.szKeyReward1[tier], league.szKeyReward1Count[tier],
                           league.szKeyReward2[tier], league.szKeyReward2Count[tier]);
    }
    m_ctrlViewReward->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlViewReward->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPopupNBLeaugeReward, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlViewTitle, m_ctrlViewReward, m_pfItemList, m_pfItemReward);
    ENGINE_HANDLERS(OnClickTitle, OnClickExit);
}

} // namespace prxm2
