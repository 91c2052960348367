#include "lobby/events/KZPCtrlItemEventCollectReward.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/events/RewardIcon.h"

namespace prxm2 {
namespace {

constexpr int kRewardLimit = 9999;

} // namespace

void KZPCtrlItemEventCollectReward::SetRewardList(const sDataEvent_Reward& row) {
    // A band such as "101+" keeps its order inside a right-to-left line.
    m_lblRank->SetText(Format("\u2066{0}\u2069", Format(row.szRank)));
    ShowRewardIcon(*m_ctrlReward[0], row.iRewardItem1, row.iRewardItemCount1, kRewardLimit);
    ShowRewardIcon(*m_ctrlReward[1], row.iRewardItem2, row.iRewardItemCount2, kRewardLimit);
}

ENGINE_COMPONENT(KZPCtrlItemEventCollectReward, KZPCtrl) {
    ENGINE_FIELDS(m_lblRank, m_ctrlReward);
}

} // namespace prxm2
