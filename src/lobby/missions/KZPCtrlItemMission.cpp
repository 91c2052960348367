/*
 * Fills one mission row from the mission's table entry, the progress so far and whether the reward
 * was taken. The texts, icon and gauge come first; then one of three states sets the button, the
 * gauge's colour and the progress label.
 */
#include "lobby/missions/KZPCtrlItemMission.h"

#include <algorithm>

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/RewardText.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
void KZPCtrlItemMission::SetData(const sDataMission& data, int iCount, bool bRewarded) {
    const KZPDataManager& tables = KZPDataManager::inst();
    m_lblTitle->SetText(KZPDataManager::GetString("mission", std::to_string(data.iNameKey)));
    m_sprIcon->SetSprite(data.szIconName);
    // A reward that this version does not know still shows its count.
    const sDataItemDesc* desc = tables.m_mapItemDesc.Find(data.iItemID);
    // An item that the table lacks is named by its ID.
    m_szItemName = desc ? KZPDataManager::GetString("item", desc->keyName) : std::to_string(data.iItemID);
    m_lblReward->SetText(RewardText(data.iItemID, data.iItemCount, m_szItemName));

    // With 3 of 10 the text is "(3/10)" and the gauge is at 0.3. With 12 of 10 the text keeps
    // "(12/10)", while the gauge stops at 1.
    m_lblDetail->SetText(Format("({0}/{1})", iCount, data.iCount));
    // A mission without a target is done as it stands.
    m_sprGage->fillAmount =
        data.iCount <= 0 ? 1.0f
                         : std::min(static_cast<float>(iCount) / static_cast<float>(data.iCount), 1.0f);
    // The button carries the mission's ID, so a click can tell which reward is meant.
    if (auto* message = m_btnReward->GetObject().Get<KZPButtonMessage>())
        message->parameter = data.iID;

    const KZPColorManager& colours = KZPColorManager::inst();
    // A target of 0 is reached with a count of 0, in line with the full gauge above.
    const bool reached = iCount >= data.iCount;
    // Sets all three together, so that no state leaves a colour or label behind from the row's
    // last use.
    const auto show = [&](bool enabled, Color colour, std::string_view state) {
        m_btnReward->SetEnabled(enabled);
        m_sprGage->color = colour;
        m_lblProgress->SetText(KZPDataManager::GetString("label", state));
    };
    // `bRewarded` counts only once the target is reached, and only a reached mission with its
    // reward still open enables the button.
    if (!reached)
        show(false, colours.m_clrProgress, "progress");
    else if (bRewarded)
        show(false, colours.m_clrComplete, "complete");
    else
        show(true, colours.m_clrReceive, "receive");
}

ENGINE_COMPONENT(KZPCtrlItemMission, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblReward, m_lblDetail, m_sprIcon, m_btnReward, m_sprGage, m_lblProgress);
}

} // namespace prxm2
