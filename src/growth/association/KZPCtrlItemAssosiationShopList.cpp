/*
 * Fills one shop row from its shop record and item table entry, and decides whether it can be
 * bought. The buy button carries the item ID.
 */
#include "growth/association/KZPCtrlItemAssosiationShopList.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {

void KZPCtrlItemAssosiationShopList::SetData(const CShop& shop, int myContribution) {
    using enum eKZPMSGShop;
    const int itemID = shop.Int(ItemID);
    const int limit = shop.Int(BuyLimitCount);
    // A limit of 0 means no limit; with a limit of 3 the button works at 2 bought and is disabled
    // at 3. A member with no contribution cannot buy at all.
    m_btnBuy->SetEnabled(myContribution != 0 && (limit == 0 || shop.Int(BuyCount) < limit));
    if (auto* message = m_btnBuy->GetObject().Get<KZPButtonMessage>())
        message->parameter = itemID;
    const sDataItem& item = KZPDataManager::inst().GetItem(itemID);
    m_sprIcon->SetSprite(Format("icon_item_{0}", itemID));
    m_lblName->SetText(Format("{0} x {1}", KZPDataManager::GetString("item", itemID), item.G1));
    m_lblPrice->SetText(Format("{0} {1}", item.iPrice, KZPDataManager::GetString("label", "contribute")));
}

ENGINE_COMPONENT(KZPCtrlItemAssosiationShopList, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblName, m_lblPrice, m_btnBuy);
}

} // namespace prxm2
