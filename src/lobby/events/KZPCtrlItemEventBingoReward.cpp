#include "lobby/events/KZPCtrlItemEventBingoReward.h"

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr std::string_view kSPKey = "2";

} // namespace

void KZPCtrlItemEventBingoReward::SetRewardList(const sDataEventBingo_Reward& row, bool rewarded) {
    const KZPColorManager& colours = KZPColorManager::inst();
    m_lblLine->SetText(Format(KZPDataManager::GetString("label", "bingoLineComp"), row.iIndex));
    if (row.szItemKey == kSPKey) {
        m_lblReward->SetText(colours.SetColor(eCLR::SP, Format("{0} SP", row.iCount)));
    } else {
        const std::string name = KZPDataManager::GetString("item", row.szItemKey);
        m_lblReward->SetText(Format("{0} x{1}", colours.SetColor(eCLR::item, name), row.iCount));
    }
    const KZPDataManager& data = KZPDataManager::inst();
    int itemID = 0;
    for (const char digit : row.szItemKey)
        itemID = std::isdigit(static_cast<unsigned char>(digit)) ? itemID * 10 + (digit - '0') : itemID;
    const sDataItemDesc* desc = data.m_mapItemDesc.Find(itemID);
    m_sprIcon->SetSprite(desc && !desc->szIconName.empty() ? desc->szIconName : "icon:redeem");
    m_objRewarded->Show(rewarded);
}

ENGINE_COMPONENT(KZPCtrlItemEventBingoReward, KZPCtrl) {
    ENGINE_FIELDS(m_lblLine, m_lblReward, m_sprIcon, m_objRewarded);
}

} // namespace prxm2
