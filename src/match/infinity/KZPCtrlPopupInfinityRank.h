#pragma once

#include "engine/widgets/Label.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "net/records/InfinityRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The overall ranking of the infinity mode. Asking for it only chooses the tab; the popup opens when an
/// overall ranking is handed to it.
class KZPCtrlPopupInfinityRank : public KZPCtrl {
public:
    static constexpr int kTabs = 88; ///< the toggle group of its tabs

    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlItemRankFriend> m_prefab;
    Ref<Label> m_lblTitle;
    int m_iCurrentMainTab = 1;

    void SetPopup() override { m_iCurrentMainTab = 1; }
    void OnClickTab(int idx) { m_iCurrentMainTab = idx; }
    void OnSetList(const CInfinityRankerList& cInfinityRankerList);
    void OnClickExit() override { ClosePopup(); }

    /// However it closes (its exit, the back key), the tabs start from the first the next time.
    void OnHide() override;
};

} // namespace prxm2
