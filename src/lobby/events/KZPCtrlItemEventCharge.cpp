/*
 * Draws one step of a charge page. The page number picks the reward table and the line picks the
 * row in it, while the progress, the need and the claimed state come from the caller. The button's
 * message carries the line back to the page.
 */
#include "lobby/events/KZPCtrlItemEventCharge.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/events/RewardIcon.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

// Has to equal KZPCtrlEventCharge::kDaily; any other page number is treated as the accumulated
// page.
constexpr int kDailyPage = 1;
constexpr int kRewardLimit = 9999;

const std::vector<sDataEventCharge_Reward>& RewardsOf(int page) {
    const KZPDataManager& data = KZPDataManager::inst();
    return page == kDailyPage ? data.m_listEventChargeDaily : data.m_listEventChargeAccum;
}

} // namespace

void KZPCtrlItemEventCharge::SetDataDaily(int line, int complete, int value, int need) {
    SetData(kDailyPage, line, complete, value, need);
}

void KZPCtrlItemEventCharge::SetDataAccum(int line, int complete, int value, int need) {
    SetData(kDailyPage + 1, line, complete, value, need);
}

void KZPCtrlItemEventCharge::SetData(int page, int line, int complete, int value, int need) {
    // A step that the reward table lacks still lists what it needs, with no rewards.
    const auto& rewards = RewardsOf(page);
    // Held by value because the fallback is a temporary. The table is matched by position alone,
    // so its order has to follow the order of the page's steps. The label shows the table's iLine,
    // but the button below goes by need.
    const sDataEventCharge_Reward reward = line >= 0 && line < static_cast<int>(rewards.size())
                                               ? rewards[line]
                                               : sDataEventCharge_Reward{.iLine = need};
    m_lblLine->SetText(page == kDailyPage ? Format(KZPDataManager::GetString("label", "days"), reward.iLine)
                                          : Format("{0:n0} GP", reward.iLine));
    for (size_t index = 0; index < m_ctrlReward.size(); ++index)
        ShowRewardIcon(*m_ctrlReward[index], reward.iRewardID[index], reward.iRewardCount[index],
                       kRewardLimit);
    if (auto* message = m_btnReward->GetObject().Get<KZPButtonMessage>())
        message->parameter = line;
    const bool claimed = complete == 1;
    // Reaching the need exactly is enough: 5 of 5 enables the button. The title depends on the
    // claim alone, so a step not yet reached shows the "getReward" text on a disabled button.
    m_btnReward->SetEnabled(value >= need && !claimed);
    m_lblButtonTitle->SetText(KZPDataManager::GetString("label", claimed ? "complete" : "getReward"));
}

ENGINE_COMPONENT(KZPCtrlItemEventCharge, KZPCtrl) {
    ENGINE_FIELDS(m_lblLine, m_ctrlReward, m_btnReward, m_lblButtonTitle);
}

} // namespace prxm2
