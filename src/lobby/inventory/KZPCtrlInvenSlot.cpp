/*
 * Finds, empties and marks the places of the board, which are children of one root object. Items
 * hang under a place's attach object, so clearing the board destroys them and leaves the places
 * standing. The marked place is remembered, so a new selection can unmark it without walking over
 * the board.
 */
#include "lobby/inventory/KZPCtrlInvenSlot.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "lobby/inventory/KZPCtrlInvenSlotItem.h"

namespace prxm2 {

void KZPCtrlInvenSlot::DeleteAllItem() {
    for (Object* slot : m_trmSlotRoot->Children()) {
        const auto* place = slot->Get<KZPCtrlInvenSlotItem>();
        if (!place)
            continue;
        for (Object* item : place->m_trmAttach->Children())
            item->DestroyNow();
    }
}

bool KZPCtrlInvenSlot::Attach(Object& clone, int idx) {
    KZPCtrlInvenSlotItem* slot = GetListItem(idx);
    if (!slot)
        return false;
    clone.SetParent(*slot->m_trmAttach);
    clone.transform.scale = Vec3(1);
    clone.transform.position = Vec3(0);
    return true;
}

KZPCtrlInvenSlotItem* KZPCtrlInvenSlot::GetListItem(int idx) const {
    // Position 3 looks for the child named "3", so the names and not the order of the children
    // decide.
    return GetListItem(std::to_string(idx));
}

KZPCtrlInvenSlotItem* KZPCtrlInvenSlot::GetListItem(std::string_view itemName) const {
    Object* slot = m_trmSlotRoot->FindChild(itemName);
    return slot ? slot->Get<KZPCtrlInvenSlotItem>() : nullptr;
}

int KZPCtrlInvenSlot::SlotCount() const {
    return m_trmSlotRoot->ChildCount();
}

void KZPCtrlInvenSlot::InitSelected() {
    for (Object* slot : m_trmSlotRoot->Children()) {
        if (auto* place = slot->Get<KZPCtrlInvenSlotItem>())
            place->SetSelected(false);
    }
    m_prevSlot = nullptr;
}

void KZPCtrlInvenSlot::SetSelected(int index) {
    if (m_prevSlot)
        m_prevSlot->SetSelected(false);
    // An index without a place gives null, and then nothing is marked.
    m_prevSlot = GetListItem(index);
    if (m_prevSlot)
        m_prevSlot->SetSelected(true);
}

ENGINE_COMPONENT(KZPCtrlInvenSlot, KZPCtrl) {
    ENGINE_FIELDS(m_grid, m_trmSlotRoot);
}

} // namespace prxm2
