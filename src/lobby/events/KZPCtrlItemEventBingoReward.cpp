/*
 * Draws one bingo line reward from its table row, working the item's number out of the text key
 * because the icon and the reward text are looked up by number.
 */
#include "lobby/events/KZPCtrlItemEventBingoReward.h"

#include "core/KZPDataManager.h"
#include "core/RewardText.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
void KZPCtrlItemEventBingoReward::SetRewardList(const sDataEventBingo_Reward& row, bool rewarded) {
    m_lblLine->SetText(Format(KZPDataManager::GetString("label", "bingoLineComp"), row.iIndex));
    const KZPDataManager& data = KZPDataManager::inst();
    int itemID = 0;
    // Joins the key's digits and skips everything else: "a20b2" goes 2, 20, 202. A key without
    // digits gives 0. The cast keeps isdigit defined for negative chars.
    for (const char digit : row.szItemKey)
        itemID = std::isdigit(static_cast<unsigned char>(digit)) ? itemID * 10 + (digit - '0') : itemID;
    m_lblReward->SetText(RewardText(itemID, row.iCount, KZPDataManager::GetString("item", row.szItemKey)));
    const sDataItemDesc* desc = data.m_mapItemDesc.Find(itemID);
    m_sprIcon->SetSprite(desc && !desc->szIconName.empty() ? desc->szIconName : "icon:redeem");
    m_objRewarded->Show(rewarded);
}

ENGINE_COMPONENT(KZPCtrlItemEventBingoReward, KZPCtrl) {
    ENGINE_FIELDS(m_lblLine, m_lblReward, m_sprIcon, m_objRewarded);
}

} // namespace prxm2
