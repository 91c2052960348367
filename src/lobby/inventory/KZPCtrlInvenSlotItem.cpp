/*
 * Finds the item under the place's attach object and shows or hides the selection mark.
 */
#include "lobby/inventory/KZPCtrlInvenSlotItem.h"

#include "engine/scene/Reflect.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"

namespace prxm2 {

// Children without an item component are passed over, and the first one that has it is returned.
KZPCtrlInvenItem* KZPCtrlInvenSlotItem::GetAttached() const {
    for (Object* child : m_trmAttach->Children()) {
        if (auto* item = child->Get<KZPCtrlInvenItem>())
            return item;
    }
    return nullptr;
}

void KZPCtrlInvenSlotItem::SetSelected(bool bSelected) {
    m_trmSelected->Show(bSelected);
}

ENGINE_COMPONENT(KZPCtrlInvenSlotItem, KZPCtrl) {
    ENGINE_FIELDS(m_trmAttach, m_trmSelected);
}

} // namespace prxm2
