#pragma once

#include <functional>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A tile of an owned engrave item: its icon, its coloured name and how many are left. A tap sends
/// "OnClickCard" with the item id to its target.
class KZPCtrlEngraveCard : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblCount;
    int m_itemCnt = 0;
    int m_itemID = 0;

    /// `checkboxRoot`: the grid whose radio group the tile joins; it may have none.
    void SetEngraveCard(Object& target, int itemID, int itemCnt, int limitCnt, Grid* checkboxRoot);

    /// Shows that many left.
    void UpdateCount(int delta);
};

class KZPCtrlList;

/// Refills `list` with a tile of `tile`'s pattern for each engrave item the club owns, answering to `target`,
/// or with one `none` tile (when there is one) if it owns none. `added` hears of each item and its count.
void FillEngraveTiles(KZPCtrlList& list, Object& tile, Object* none, Object& target,
                      const std::function<void(int item, int count)>& added = {});

} // namespace prxm2
