#pragma once

#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The ranking of the collect event, with the club's own place among the leaders.
class KZPCtrlPopupEventMyRank : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_pfItem;

    void OnCreate() override { m_pfItem->Hide(); }
    void SetPopup(const CEventRankerList& list);
    void OnClickExit() override { ClosePopup(); }
};

} // namespace prxm2
