/*
 * Draws the attendance board in two steps: SetList only stores the list and raises
 * m_bUpdateReserve, and UpdateControl does the drawing later. The window sets m_bDailyReward
 * before it hands over the list, since the current day's row depends on it.
 */
#include "lobby/events/KZPCtrlEventDaily.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "lobby/events/KZPCtrlItemDaily.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPCtrlEventDaily::SetList(std::shared_ptr<const CAttendanceList> list) {
    m_cDailyList = std::move(list);
    m_bUpdateReserve = true;
}

void KZPCtrlEventDaily::UpdateControl() {
    if (!m_cDailyList)
        return;
    const int dailyCount = KZPClubManager::inst().GetDailyCount();
    Object* focus = nullptr;
    int position = 0;
    for (const auto& day : *m_cDailyList) {
        const int number = day->Int(eKZPMSGAttendance::Daily);
        auto& row = m_ctrlDailyView->KeyedRow<KZPCtrlItemDaily>(*m_pfDailyItem, std::to_string(number));
        row.SetData(*day, m_bDailyReward, dailyCount);
        row.GetObject().Show();
        // Matched by place in the list, not by the day's number: a count of 3 brings the third row
        // into view. A count of 0, or one past the end, leaves focus null and nothing scrolls.
        if (++position == dailyCount)
            focus = &row.GetObject();
    }
    if (!m_cDailyList->rows.empty()) {
        const auto& last = m_cDailyList->rows.back();
        const int itemID = last->Int(eKZPMSGAttendance::ItemID);
        const sDataItemDesc* desc = KZPDataManager::inst().m_mapItemDesc.Find(itemID);
        m_lblFinalName->SetText(desc ? KZPDataManager::GetString("item", desc->keyName) : "");
        // An unknown item gets an empty name and the fallback icon; a known item without an icon
        // keeps its name.
        m_sprFinalIcon->SetSprite(desc && !desc->szIconName.empty() ? desc->szIconName : "icon:redeem");
    }
    m_ctrlFinalItem->Show(m_cDailyList->nCount() > 0);
    KZPGridController::ArrangeGrid(m_ctrlDailyView->m_grid, false);
    if (focus)
        StartRoutine(KZPGridController::ArrangeGridFocus(m_ctrlDailyView, focus), "Focus");
}

ENGINE_COMPONENT(KZPCtrlEventDaily, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlDailyView, m_pfDailyItem, m_ctrlFinalItem, m_sprFinalIcon, m_lblFinalName);
}

} // namespace prxm2
