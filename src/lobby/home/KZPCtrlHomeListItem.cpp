/*
 * Fills Home's notice rows and buff icons, both looked up by key so that a repeated call reuses
 * what is there. AddNotices sets a row up the first time and afterwards only shows it;
 * RemoveNotices hides it through the row's own OnClickExit. The buff setters pass their data to
 * the icon that Icon finds or makes for the key.
 */
#include "lobby/home/KZPCtrlHomeListItem.h"

#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/xml/Layouts.h"
#include "lobby/home/LeadsTo.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

// Matches the screens that the menu's handlers of the same names open. Another name gives nullopt,
// and LeadsTo then leaves the button enabled.
std::optional<eKZPPanel> ScreenOpenedBy(std::string_view handler) {
    constexpr std::pair<std::string_view, eKZPPanel> kScreens[] = {
        {"OnClickCollection", eKZPPanel::Collection},
        {"OnClickMyInfo", eKZPPanel::Club},
        {"OnClickTranferMarket", eKZPPanel::TransferMarket}};
    for (const auto& [name, screen] : kScreens) {
        if (name == handler)
            return screen;
    }
    return std::nullopt;
}

} // namespace

void KZPCtrlNoticesItem::SetNoticesData(KZPCtrlList& parentList, const std::string& szParam,
                                        const std::string& szFunc) {
    m_parentList = parentList;
    Layouts::Localize(*m_lblText, "notices/" + szParam);
    m_btnOpen->Require<KZPButtonMessage>().functionName = szFunc;
    LeadsTo& destination = m_btnOpen->Require<LeadsTo>();
    destination.screen = ScreenOpenedBy(szFunc);
    // The destination was set only just now, so a check that ran earlier, when the component was
    // shown, did not know it.
    destination.Refresh();
}

void KZPCtrlNoticesItem::OnClickExit() {
    // The row is hidden, not destroyed, so its key still finds it when the notice returns.
    Hide();
    KZPGridController::ArrangeGrid(m_parentList->m_grid, true);
}

void KZPCtrlHomeListItem::AddNotices(const std::string& szNotices, const std::string& szFunc) {
    auto& row = m_ctrlLongView->KeyedRow<KZPCtrlNoticesItem>(*m_ctrlNoticesPref, szNotices);
    // An empty parent marks a row just made. A later call with another szFunc for the same key
    // therefore keeps the first handler.
    if (!row.m_parentList)
        row.SetNoticesData(*m_ctrlLongView, szNotices, szFunc);
    row.Show();
    KZPGridController::ArrangeGrid(m_ctrlLongView->m_grid, true);
}

void KZPCtrlHomeListItem::RemoveNotices(const std::string& szNotices) {
    if (Object* row = m_ctrlLongView->GetListItem(szNotices))
        row->Require<KZPCtrlNoticesItem>().OnClickExit();
}

KZPCtrlBuffIcon& KZPCtrlHomeListItem::Icon(const std::string& key) const {
    KZPGridController::ArrangeGrid(m_ctrlSmallView->m_grid, true);
    return m_ctrlSmallView->KeyedRow<KZPCtrlBuffIcon>(*m_prepBuffInfo, key);
}

void KZPCtrlHomeListItem::SetUsingItem() {
    Icon("QuickViewCool").SetUsingItemData(eKZPMSGClubInfo::QuickViewCool);
    Icon("SubscriptionCool").SetUsingItemData(eKZPMSGClubInfo::SubscriptionCool);
}

void KZPCtrlHomeListItem::SetEventBuffInfo(const CBuffEventInfoList& list) {
    for (const auto& buff : list)
        Icon(buff->Text(eKZPMSGBuffEventInfo::BuffEventID)).SetEventBuffData(*buff);
}

void KZPCtrlHomeListItem::SetAssosiationBuffInfo() {
    const auto& buildings = KZPClubManager::inst().cAssociationBuildingInfo;
    // Buildings count from 1 and take two slots each, value then time: building 1 reads slots 3
    // and 4, building 2 reads 5 and 6. A time of 0 makes no icon, and neither does a missing
    // record.
    for (int building = 1; buildings && building <= KZPGlobal::assosiationBuffMaxCount; ++building) {
        const int id = kAssociationBuffs + building;
        if (const int time = buildings->IntAt(2 * building + 2); time != 0)
            Icon(std::to_string(id)).SetAssosiationBuffData(id, buildings->IntAt(2 * building + 1), time);
    }
}

ENGINE_COMPONENT(KZPCtrlNoticesItem, KZPCtrl) {
    ENGINE_FIELDS(m_lblText, m_btnOpen);
}

ENGINE_COMPONENT(KZPCtrlHomeListItem, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlLongView, m_ctrlSmallView, m_ctrlNoticesPref, m_prepBuffInfo);
}

} // namespace prxm2
