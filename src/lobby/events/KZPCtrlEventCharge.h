#pragma once

#include <memory>

#include "engine/widgets/Label.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// A charge page: the steps of one type, 1 for the days on which the club charged GP and 2 for the GP charged
/// in all, each claimed once its need is met. The rewards go to the mailbox.
class KZPCtrlEventCharge : public KZPCtrl {
public:
    static constexpr int kDaily = 1;
    static constexpr int kAccumulated = 2;

    std::shared_ptr<const CChargeInfo> m_cChargeInfo;
    std::shared_ptr<const CChargeList> m_cChargeList;
    int m_pageType = kDaily;
    Ref<Label> m_lblCount;
    Ref<KZPCtrlList> m_ctrlView; ///< rows named "0", "1" ...
    Ref<Object> m_prefItem;

    void OnCreate() override { m_prefItem->Hide(); }

    /// Draws the page, once both records have come.
    void SetChargeData(double lastUpdate);

    /// Whether a step of this page can be claimed.
    bool IsNewReward() const;

    void OnClickGetReward(int line);

private:
    int Value() const;
};

} // namespace prxm2
