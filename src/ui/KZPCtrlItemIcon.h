#pragma once

#include "engine/anim/Animation.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A component beside an item icon that knows its item. The item's name is then the tooltip.
class ItemHolder {
public:
    virtual ~ItemHolder() = default;
    virtual int GetItemID() const = 0;
};

/// A sprite that shows a tooltip when it is tapped.
class KZPCtrlItemIcon : public KZPCtrl {
public:
    Ref<Animation> m_animIncrease; ///< optional; played when the value rises
    std::string m_strText;
    int prevValue = 0;

    void SetData(std::string_view sprite, const std::string& tooltip, int value);

    void OnCreate() override;
    void OnClick() override;
};

} // namespace prxm2
