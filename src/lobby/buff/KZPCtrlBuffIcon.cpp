/*
 * Keeps one running effect as a kind, an id and the time at which it ends, and shows the icon
 * while that time lies ahead. The set-ups differ in how they find the end, and all of them finish
 * in Start. A tap passes the stored kind and id on to the matching set-up of a tooltip, with the
 * time left worded afresh.
 */
#include "lobby/buff/KZPCtrlBuffIcon.h"

#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {

void KZPCtrlBuffIcon::SetUsingItemData(eKZPMSGClubInfo itemCoolType) {
    const KZPClubManager& club = KZPClubManager::inst();
    const char* sprite =
        itemCoolType == eKZPMSGClubInfo::QuickViewCool ? "icon_item_quickView" : "icon_item_subscription";
    // The cool-down is counted from the club record's arrival and not from now: a record taken at
    // 1000 with 300 seconds to go ends at 1300, however late this is called.
    Start(eType::Item, static_cast<int>(itemCoolType), sprite,
          club.m_fLastUpdateTimeClub + club.GetClubINT(itemCoolType));
}

void KZPCtrlBuffIcon::SetEventBuffData(const CBuffEventInfo& buff) {
    const int id = buff.Int(eKZPMSGBuffEventInfo::BuffEventID);
    Start(eType::Buff, id, Format("buff_event{0}", id),
          Time::Now() + buff.Int(eKZPMSGBuffEventInfo::BuffEventCool));
}

void KZPCtrlBuffIcon::SetAssosiationBuffData(int iBuffID, int level, int adjustTime) {
    // The level is not needed for the icon; it is kept for the tooltip, which works out the
    // benefit from it.
    m_iBuffLevel = level;
    Start(eType::Buff, iBuffID, Format("buff_asso{0}", iBuffID - kAssociationBuffs),
          Time::Now() + adjustTime);
}

void KZPCtrlBuffIcon::SetFixedStats() {
    Start(eType::FixedStats, 0, "icon_item_fixedStats", kUnbounded);
}

void KZPCtrlBuffIcon::Start(eType type, int buffType, const std::string& sprite, double endTime) {
    m_type = type;
    m_iBuffType = buffType;
    m_fRemainTime = endTime;
    m_sprIcon->SetSprite(sprite);
    Show(m_fRemainTime > Time::Now());
}

void KZPCtrlBuffIcon::OnFrame() {
    Show(m_fRemainTime > Time::Now());
}

std::string KZPCtrlBuffIcon::Description() const {
    constexpr int kDay = 86400;
    // Clamped at 0, so an effect that has just ended never gives a negative time.
    const auto left = static_cast<int>(std::max(0.0, m_fRemainTime - Time::Now()));
    // The sprite decides the wording, so this name must match the one set in SetUsingItemData. The
    // subscription is told in whole days, rounded down: 200000 seconds give 2, and less than a day
    // gives 0.
    if (m_sprIcon->GetSprite() == "icon_item_subscription")
        return Format(KZPDataManager::GetString("label", "buySubscription"), left / kDay);
    return KZPDataManager::GetString("label", "period") + ": " + KZPGlobal::TimeString(left);
}

void KZPCtrlBuffIcon::OnClickBuffInfo() {
    // Fixed stats have a popup of their own and no time left to tell, as their end is unbounded.
    if (m_type == eType::FixedStats) {
        if (m_popupFixedStatsDesc)
            m_popupFixedStatsDesc->SetFixedStats(nullptr);
    } else if (!m_popupBuffDesc) {
        // An item's number is a field of the club and not a buff id, so the kind has to be settled
        // before the number is compared with kAssociationBuffs.
        return;
    } else if (m_type == eType::Item) {
        m_popupBuffDesc->SetUsingItem(static_cast<eKZPMSGClubInfo>(m_iBuffType), Description(), 0, nullptr);
    } else if (m_iBuffType >= kAssociationBuffs) {
        m_popupBuffDesc->SetAssosiationBuff(m_iBuffType, Description(), m_iBuffLevel, 0, nullptr);
    } else {
        m_popupBuffDesc->SetEventBuff(m_iBuffType, Description(), 0, nullptr);
    }
}

ENGINE_COMPONENT(KZPCtrlBuffIcon, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_popupBuffDesc, m_popupFixedStatsDesc);
    ENGINE_HANDLERS(OnClickBuffInfo);
}

} // namespace prxm2
