/*
 * Fills the popup that sums up a finished infinity season from one season record. SetPopup takes
 * the group from the area id, then writes the same pair of texts twice, once with the ranks in the
 * group and once with the overall ones. Results words the streak and the wins; Rewards looks both
 * ranks up in one reward row.
 */
#include "match/infinity/KZPCtrlPopupInfinityResult.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/tables/BalanceTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/infinity/InfinityTexts.h"
#include "match/modes/ModeTexts.h"

namespace prxm2 {
namespace {

constexpr int kOverall = 5; ///< the reward row of the overall ranking

/// A reward of a tier; the tiers past the row's seven, such as the overall ranking's last, have none.
const std::string& RewardOf(const std::array<std::string, 7>& rewards, std::span<const int> bounds,
                            int rank) {
    // The function returns a reference, so the empty text has to outlive the call; a plain local
    // would leave it dangling.
    static const std::string none;
    const int tier = RewardTier(bounds, rank);
    return tier < static_cast<int>(rewards.size()) ? rewards[tier] : none;
}

std::string Results(const CNewInfinitySeason& season, eKZPMSGNewInfinitySeason streakRank,
                    eKZPMSGNewInfinitySeason winRank) {
    using enum eKZPMSGNewInfinitySeason;
    // The finish text is a pattern of its own, so it is filled with each rank first and the
    // outcome goes into the outer pattern as an argument.
    const std::string finish = KZPDataManager::GetString("tour", "finishrank");
    return Format("{0} {1} / {2}\n{3} {4} / {5}", season.Text(SeasonMaxCount),
                  KZPDataManager::GetString("label", "streak"), Format(finish, season.Text(streakRank)),
                  season.Text(SeasonWin), KZPDataManager::GetString("label", "wins"),
                  Format(finish, season.Text(winRank)));
}

std::string Rewards(int group, std::span<const int> bounds, int streakRank, int winRank) {
    // The two ranks are looked up apart, so a club can earn the first reward of one tier and the
    // second of another.
    const sDataInfinityReward& row = KZPDataManager::inst().GetInfinityGroupReward(group);
    return Format("{0} / {1}", RewardOf(row.szKeyReward1, bounds, streakRank),
                  RewardOf(row.szKeyReward2, bounds, winRank));
}

} // namespace

void KZPCtrlPopupInfinityResult::SetPopup(const CNewInfinitySeason& cNewSeason, int nParam) {
    using enum eKZPMSGNewInfinitySeason;
    KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::ChallengerNewSeason);
    OpenPopup();
    // The alarm is cleared and the popup opened before this check, so a nonzero nParam still does
    // both and leaves the labels as they were.
    if (nParam != 0)
        return;

    // The tens of an area id are its group: area 23 gives group 2.
    const int group = cNewSeason.Int(SeasonAreaID) / 10;
    m_lblSeason->SetText(Format(
        "{0} {1} [FFA800]{2}[-]", SeasonTitle(cNewSeason.Text(SeasonYear), cNewSeason.Text(SeasonRound)),
        InfinitySeasonGroupName(group),
        KZPDataManager::GetString("panel", static_cast<int>(eKZPPanel::MatchInfinity))));
    m_lblRank->SetText(Format("{0}", cNewSeason.Text(SeasonMaxCountTotalRank)));
    m_lblResult1->SetText(Results(cNewSeason, SeasonMaxCountRank, SeasonWinRank));
    m_lblResult2->SetText(Results(cNewSeason, SeasonMaxCountTotalRank, SeasonWinTotalRank));
    m_lblContent1->SetText(Rewards(group, KZPGlobal::m_infinityGroupReward,
                                   cNewSeason.Int(SeasonMaxCountRank), cNewSeason.Int(SeasonWinRank)));
    m_lblContent2->SetText(Rewards(kOverall, KZPGlobal::m_infinityOverallReward,
                                   cNewSeason.Int(SeasonMaxCountTotalRank),
                                   cNewSeason.Int(SeasonWinTotalRank)));
}

ENGINE_COMPONENT(KZPCtrlPopupInfinityResult, KZPCtrl) {
    ENGINE_FIELDS(m_lblSeason, m_lblRank, m_lblResult1, m_lblResult2, m_lblContent1, m_lblContent2);
    ENGINE_HANDLERS(OnClickExit);
}

} // namespace prxm2
