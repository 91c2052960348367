#pragma once

#include <string_view>

#include "engine/widgets/Grid.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlInvenSlotItem;

/// The inventory's board of fixed places, each named by its position ("0", "1", ...), as many as its layout
/// holds.
class KZPCtrlInvenSlot : public KZPCtrl {
public:
    Ref<Grid> m_grid;
    Ref<Object> m_trmSlotRoot;
    Ref<KZPCtrlInvenSlotItem> m_prevSlot;

    /// Destroys every item at once, so that the places can be filled again in the same frame.
    void DeleteAllItem();

    /// Puts the item into the place at that position; false when the board has no such place.
    bool Attach(Object& clone, int idx);

    KZPCtrlInvenSlotItem* GetListItem(int idx) const;
    KZPCtrlInvenSlotItem* GetListItem(std::string_view itemName) const;
    int SlotCount() const;

    void InitSelected();
    void SetSelected(int index);
};

} // namespace prxm2
