#pragma once

#include "net/records/MarketRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The listings that the club has bid on, one row each from the row template, named by their place in the
/// list; a marker instead when there are none.
class KZPCtrlExchangeHistory : public KZPCtrl {
public:
    Ref<Object> m_pfItem;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_trmZeroHistory;

    void OnCreate() override;
    void SetHistory(const CExchangePlayerList& list);
};

} // namespace prxm2
