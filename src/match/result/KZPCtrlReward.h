#pragma once

#include "engine/widgets/Label.h"
#include "net/records/MatchRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The rewards of a won match, up to three, which appear one a second after the first second.
class KZPCtrlReward : public KZPCtrl {
public:
    static constexpr int kRewards = 3;

    Ref<KZPCtrlList> m_ctrlViewReward; ///< its rows are named "1" to "3"
    Ref<Object> m_prefItem;            ///< the row they are made from
    Ref<Label> m_lblItemCount;

    /// No rewards, and a count of 0.
    void InitReward();
    /// The rewards of the reply. With none, the list says that the match has none.
    void SetReward(const CMatchReward& cList);
    /// What the empty list says: that the rewards are on their way, or that the match has none.
    void SetRewardDue(bool due);

private:
    Object* Row(int number) const;
    Routine OnStartReward();
};

} // namespace prxm2
