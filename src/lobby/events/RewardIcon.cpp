#include "lobby/events/RewardIcon.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"
#include "ui/KZPCtrlItemIcon.h"

namespace prxm2 {
namespace {

constexpr int kLastCurrency = 99; ///< item ids below 100 are money: GP, SP, TP

} // namespace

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
    // The limit is the inventory's; money is kept apart from it, and shows in full.
    const int shown = itemID <= kLastCurrency ? itemCount : std::min(itemCount, limitMax);
    if (Object* count = icon.FindDescendant("lblCount"))
        count->Require<Label>().SetText(itemCount > 0 ? Format("x{0:n0}", shown) : "");
}

} // namespace prxm2
