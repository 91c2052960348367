#pragma once

#include "core/tables/ClubRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One reward of a won match: the item's icon, its name, and for SP the bonus.
class KZPCtrlRewardItem : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblName;
    Ref<Label> m_lblDesc;

    /// Nothing for item 0. SP is named by its amount, and `itemParam` is its bonus.
    void SetReceiveItem(int itemID, int itemCount, int itemParam);
};

} // namespace prxm2
