#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// An item and its count: a tile of the inventory board, and the reward icons of the event window.
class KZPCtrlInvenItem : public KZPCtrl {
public:
    int m_itemID = 0;
    int m_itemCount = 0;
    int m_limitMax = 0;

    void SetInvenData(int itemID, int itemCount, int limitMax);
};

} // namespace prxm2
