#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// An item and its count: a tile of the inventory board, and the reward icons of the event window. Its layout
/// is lobby/inventory/inven_item.xml.
class KZPCtrlInvenItem : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblCount;
    int m_itemID = 0;
    int m_itemCount = 0;
    int m_limitMax = 0;

    void SetInvenData(int itemID, int itemCount, int limitMax);
};

} // namespace prxm2
