#pragma once

#include <map>

#include "ui/KZPCtrl.h"
#include "ui/Roles.h"

namespace prxm2 {

/// Explains one thing in a few words. A tap beside it closes it.
class KZPCtrlPopupTip : public KZPCtrlPopup, public TipPages {
public:
    Ref<Object> m_trmTipRoot; ///< its children are the tips, each named by its number and a dot, as in "3.MP"

    /// Without such a tip the popup is empty.
    void SetPopupTip(int idx) override;
    Object* GetTipTransform(int iKey) const;

    /// Opens the shop on its guide page `handle` - 98.
    void OnClickGoBuy(int handle);

    void OnCreate() override;
    void OnHide() override { Select(nullptr); }

private:
    void Select(Object* tip);

    Ref<Object> selected;
    std::map<int, Ref<Object>> m_mapTip;
};

} // namespace prxm2
