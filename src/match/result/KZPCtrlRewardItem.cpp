/*
 * Fills one reward row from an item id. The icon comes from the item's description, while the two
 * texts depend on whether the item's type is SP.
 */
#include "match/result/KZPCtrlRewardItem.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlRewardItem::SetReceiveItem(int itemID, int itemCount, int itemParam) {
    // Returns before a widget is touched, so the row keeps the icon and texts it had.
    if (itemID == 0)
        return;
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataItemDesc& desc = data.GetItemDesc(itemID);
    m_sprIcon->SetSprite(desc.szIconName);
    if (data.GetItem(itemID).iType != ItemType::SP) {
        m_lblName->SetText(KZPDataManager::GetString("item", desc.keyName));
        m_lblDesc->SetText("");
        return;
    }
    m_lblName->SetText(Format(KZPDataManager::IsAlignRight() ? "SP {0:n0}" : "{0:n0} SP", itemCount));
    m_lblDesc->SetText(itemParam > 0 ? Format("[ffba00]+{0:n0} SP[-]", itemParam) : "");
}

ENGINE_COMPONENT(KZPCtrlRewardItem, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblName, m_lblDesc);
}

} // namespace prxm2
