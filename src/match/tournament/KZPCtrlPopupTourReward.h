#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The reward table of the tournaments, one tab a kind of tournament (512, 1024 and 64 clubs).
class KZPCtrlPopupTourReward : public KZPCtrlPopup {
public:
    Ref<Object> m_pfItem;
    Ref<KZPCtrlList> m_ctrlView;
    int m_curTab = 0; ///< the kind shown

    void SetPopupTourReward();
    void OnClickTab(int index);
};

} // namespace prxm2
