/*
 * Copies the chat filters from the data manager into the check boxes when the popup opens, and
 * copies them back when a box is clicked. It also lists the blocked names as rows and rebuilds
 * that list after a release. Both kinds of change act on the shared data at once, and leaving the
 * popup writes the option file.
 */
#include "lobby/chat/KZPCtrlPopupChatSetting.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPCtrlPopupChatSetting::SetPopup() {
    OpenPopup(eBackground::Dimmed);
    const auto& filters = KZPDataManager::inst().m_iChatFilter;
    // A filter counts as on only when it is 1; another number leaves the box unticked.
    for (size_t index = 0; index < m_chkButton.size(); ++index)
        m_chkButton[index]->SetValueQuietly(filters[index] == 1);
    OnUpdateCutoffList();
}

void KZPCtrlPopupChatSetting::OnClickCheckBox() {
    auto& filters = KZPDataManager::inst().m_iChatFilter;
    for (size_t index = 0; index < m_chkButton.size(); ++index)
        filters[index] = m_chkButton[index]->Value() ? 1 : 0;
}

// A row is named after the name's place among the blocked, which its release button carries.
void KZPCtrlPopupChatSetting::OnUpdateCutoffList() {
    m_ctrlCutoffView->DeleteAllItem();
    m_ctrlCutoffView->BeginAdd();
    const std::vector<std::string>& blocked = KZPDataManager::inst().m_mapCutout;
    for (int key = 0; key < static_cast<int>(blocked.size()); ++key) {
        Object& row = m_ctrlCutoffView->Adding(*m_ctrlCitoffPref);
        row.SetName(std::to_string(key));
        row.FindDescendant("lblTitle")->Require<Label>().SetText(blocked[key]);
        row.FindDescendant("btnRelease")->Require<KZPButtonMessage>().parameter = key;
    }
    m_ctrlCutoffView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlCutoffView->m_grid, true);
}

void KZPCtrlPopupChatSetting::OnClickCutoffRelease(int index) {
    const Object* row = m_ctrlCutoffView->GetListItem(index);
    if (!row)
        return;
    // The name is copied out of the label, because the rebuild below deletes this row.
    const std::string name = row->FindDescendant("lblTitle")->Require<Label>().Text();
    // SetCutout toggles, as the chat's block command relies on too, so a name that is already
    // blocked is freed.
    KZPDataManager::inst().SetCutout(name);
    OnUpdateCutoffList();
}

void KZPCtrlPopupChatSetting::OnClickExit() {
    KZPDataManager::inst().WriteOptionFile();
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupChatSetting, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlCutoffView, m_ctrlCitoffPref, m_chkButton);
    ENGINE_HANDLERS(OnClickCheckBox, OnUpdateCutoffList, OnClickCutoffRelease);
}

} // namespace prxm2
