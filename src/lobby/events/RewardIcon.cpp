/*
 * Fills one reward icon, or only hides it for item id 0 and leaves its former contents in place.
 */
#include "lobby/events/RewardIcon.h"

#include "core/KZPDataManager.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"
#include "ui/KZPCtrlItemIcon.h"

namespace prxm2 {

void ShowRewardIcon(Object& icon, int itemID, int itemCount, int limitMax) {
    icon.Show(itemID != 0);
    if (itemID == 0)
        return;
    auto& item = icon.Require<KZPCtrlInvenItem>();
    item.SetInvenData(itemID, itemCount, limitMax);
    // Comes after SetInvenData so that the empty text stands; the tooltip still gets the count of
    // 0.
    if (itemCount == 0)
        item.m_lblCount->SetText("");
    if (auto* tip = item.m_sprIcon->GetObject().Get<KZPCtrlItemIcon>())
        tip->SetData(KZPDataManager::inst().GetItemDesc(itemID).szIconName,
                     KZPDataManager::GetString("item", itemID), itemCount);
}

} // namespace prxm2
