/*
 * Turns one reward row into an average SP text and a set of item icons, walking the slots in
 * display order and reusing the icon rows of earlier calls.
 */
#include "match/modes/RewardPreview.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "ui/KZPCtrlItemIcon.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void DrawRewardPreview(const sDataMatchReward& reward, int level, Label& baseReward, KZPCtrlList& view,
                       const Object& pattern) {
    const KZPDataManager& data = KZPDataManager::inst();
    // Whole-number division drops the half: 100 and 125 show 112.
    baseReward.SetText(Format("{0} (AVG)", (reward.iSPMin + reward.iSPMax) / 2));
    for (int shown = 0; shown < KZPDataManager::m_matchRewardItems; ++shown) {
        Object& icon = view.KeyedRow(pattern, std::to_string(shown));
        const int slot = KZPDataManager::m_matchRewardOrder[shown];
        const int base = reward.itemList[slot];
        // The row is made even for an item that is not offered, so a reused icon from an earlier
        // reward is hidden here.
        icon.Show(base != 0);
        if (base == 0)
            continue;
        const sDataItemDesc& item = data.GetMatchRewardItemDesc(slot);
        // A base of 3 with a rise of 2 gives 11 at level 4. A base of 0 never gets here, whatever
        // its rise.
        const int count = base + level * reward.itemFunc[slot];
        icon.Require<KZPCtrlItemIcon>().SetData(item.szIconName,
                                                KZPDataManager::GetString("item", item.keyName), count);
        if (Object* label = icon.FindChild("lblCount"))
            label->Require<Label>().SetText(Format("x{0:n0}", count));
    }
    KZPGridController::ArrangeGrid(view.m_grid, false);
}

} // namespace prxm2
