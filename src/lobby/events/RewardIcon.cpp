#include "lobby/events/RewardIcon.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"
#include "ui/KZPCtrlItemIcon.h"

namespace prxm2 {

void ShowRewardIcon(Object& icon, int itemID, int itemCount, int limitMax) {
    icon.Show(itemID != 0);
    if (itemID == 0)
        return;
    if (auto* item = icon.Get<KZPCtrlInvenItem>())
        item->SetInvenData(itemID, itemCount, limitMax);
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataItemDesc* desc = data.m_mapItemDesc.Find(itemID);
    const std::string sprite =
        desc && !desc->szIconName.empty() ? desc->szIconName : std::string("icon:redeem");
    if (auto* tip = icon.Get<KZPCtrlItemIcon>())
        tip->SetData(sprite, KZPDataManager::GetString("item", itemID), itemCount);
    if (Object* count = icon.FindDescendant("lblCount"))
        count->Require<Label>().SetText(itemCount > 0 ? Format("x{0:n0}", std::min(itemCount, limitMax))
                                                      : "");
}

} // namespace prxm2
