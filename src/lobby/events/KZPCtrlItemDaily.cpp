/*
 * Draws one attendance day by comparing its number with the club's daily count: earlier days are
 * checked, later ones are not, and for the current day isReward chooses between the check and the
 * reward mark.
 */
#include "lobby/events/KZPCtrlItemDaily.h"

#include "core/KZPDataManager.h"
#include "core/RewardText.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr float kOpaque = 1;
constexpr float kTransparent = 0;

} // namespace

// A currency keeps its amount even at 1, and a right-to-left layout puts the amount after the
// name. Other items show a count only when it is not 1.
std::string KZPCtrlItemDaily::RewardName(int itemID, int count) {
    const std::string name = KZPDataManager::GetString("item", itemID);
    // A day's row writes its reward without colours.
    if (IsCurrency(itemID))
        return Format(Canvas::IsRightToLeft() ? "{1} {0}" : "{0} {1}", count, name);
    return count == 1 ? Format("{0}", name) : Format("{0} x{1}", name, count);
}

void KZPCtrlItemDaily::SetData(const CAttendance& row, bool isReward, int dailyCount) {
    using enum eKZPMSGAttendance;
    const int day = row.Int(Daily);
    const int itemID = row.Int(ItemID);
    m_szItemName = RewardName(itemID, row.Int(ItemCount));
    m_lblName->SetText(m_szItemName);
    m_lblDay->SetText(Format("{0}D", day));
    const sDataItemDesc* desc = KZPDataManager::inst().m_mapItemDesc.Find(itemID);
    m_sprIcon->SetSprite(desc && !desc->szIconName.empty() ? desc->szIconName : std::string("icon:redeem"));

    const bool today = day == dailyCount;
    itemType[0]->Show(!today);
    itemType[1]->Show(today);
    // Hidden first, so that a row drawn again after its day has passed loses the mark.
    m_sprReward->GetObject().Hide();
    // With a daily count of 5, day 4 gets 1 and day 6 gets 0; day 5 is settled below.
    float check = day < dailyCount ? kOpaque : kTransparent;
    if (today) {
        check = isReward ? kTransparent : kOpaque;
        m_sprReward->GetObject().Show(isReward);
    }
    m_sprCheckMark->GetObject().look.alpha = check;
}

ENGINE_COMPONENT(KZPCtrlItemDaily, KZPCtrl) {
    ENGINE_FIELDS(m_lblDay, m_lblName, m_sprIcon, m_sprCheckMark, m_sprReward, itemType);
}

} // namespace prxm2
