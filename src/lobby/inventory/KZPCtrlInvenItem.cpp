#include "lobby/inventory/KZPCtrlInvenItem.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlInvenItem::SetInvenData(int itemID, int itemCount, int limitMax) {
    m_itemID = itemID;
    m_itemCount = itemCount;
    m_limitMax = limitMax;
}

ENGINE_COMPONENT(KZPCtrlInvenItem, KZPCtrl) {}

} // namespace prxm2
