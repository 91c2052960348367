/*
 * Writes a reward row in one of two ways: season rewards are composed from a key and a count,
 * while the infinity table's texts are copied as they stand.
 */
#include "match/modes/KZPCtrlItemLeagueReward.h"

#include "core/KZPDataManager.h"
#include "core/RewardText.h"
#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr const char* kNoReward = "-";

} // namespace

std::string KZPCtrlItemLeagueReward::RewardText(const std::string& szKey, const std::string& szCount) {
    const std::optional<int> key = TryParseInt(szKey);
    // The count is compared as text, and a key such as "abc" gives no number; either case ends
    // here, before an item name is looked up.
    if (szCount == "0" || !key)
        return kNoReward;
    // The qualifier is needed because the plain name would find this class's own method, which
    // hides the free function.
    return prxm2::RewardText(*key, szCount, KZPDataManager::GetString("item", *key));
}

void KZPCtrlItemLeagueReward::SetRewardData(const std::string& szRank, const std::string& szReward1,
                                            const std::string& szReward1Count, const std::string& szReward2,
                                            const std::string& szReward2Count) {
    m_lblRank->SetText(szRank);
    m_lblReward1->SetText(RewardText(szReward1, szReward1Count));
    m_lblReward2->SetText(RewardText(szReward2, szReward2Count));
}

void KZPCtrlItemLeagueReward::SetData_Infinity(const sDataInfinityReward& data, int index) {
    if (index < 0 || index >= static_cast<int>(data.szRankName.size()))
        return;
    const auto at = static_cast<size_t>(index);
    m_lblRank->SetText(data.szRankName[at]);
    m_lblReward1->SetText(data.szKeyReward1[at]);
    m_lblReward2->SetText(data.szKeyReward2[at]);
}

ENGINE_COMPONENT(KZPCtrlItemLeagueReward, KZPCtrl) {
    ENGINE_FIELDS(m_lblRank, m_lblReward1, m_lblReward2);
}

} // namespace prxm2
