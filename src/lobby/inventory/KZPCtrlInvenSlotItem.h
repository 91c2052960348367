#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlInvenItem;

/// One place of the inventory board: it holds at most one item, and a mark while it is selected.
class KZPCtrlInvenSlotItem : public KZPCtrl {
public:
    Ref<Object> m_trmAttach;
    Ref<Object> m_trmSelected;

    void OnCreate() override { SetSelected(false); }

    /// The item placed here, or null.
    KZPCtrlInvenItem* GetAttached() const;
    void SetSelected(bool bSelected);
};

} // namespace prxm2
