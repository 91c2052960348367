/*
 * Keeps an item's id, count and limit for the details beside the board to read later, and draws
 * the icon and the count; the limit is stored but not drawn.
 */
#include "lobby/inventory/KZPCtrlInvenItem.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlInvenItem::SetInvenData(int itemID, int itemCount, int limitMax) {
    m_itemID = itemID;
    m_itemCount = itemCount;
    m_limitMax = limitMax;
    m_sprIcon->SetSprite(KZPDataManager::inst().GetItemDesc(itemID).szIconName);
    m_lblCount->SetText(Format("{0}", itemCount));
}

ENGINE_COMPONENT(KZPCtrlInvenItem, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblCount);
}

} // namespace prxm2
