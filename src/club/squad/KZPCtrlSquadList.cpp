/*
 * Shows the squad presets as rows and turns clicks on them into changes of the preset being
 * edited. Two numbers steer it: `m_iSelected` is the row being looked at, and `m_iCurSquad` is the
 * preset to fall back to on leaving. A row click goes through `UpdateSquad`, which moves the
 * shared `m_squadCurEdit` and tells the editor, so browsing alone saves nothing.
 * `SetDataSquadList` has to run at each opening, because it records the fallback before any click
 * can move the counter.
 */
#include "club/squad/KZPCtrlSquadList.h"

#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPCtrlItemSquad.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kBeforeMatch = 2;

KZPGlobal::Variables& Counters() {
    return KZPGlobal::State();
}

} // namespace

void KZPCtrlSquadList::SetDataSquadList(int popupType) {
    Show();
    m_bChange = false;
    m_popupType = popupType;
    m_iCurSquad = Counters().m_squadCurEdit;
    // With the exit button hidden before a match, `OnClickSelect` leaves the list open as well.
    m_btnExit->Show(popupType != kBeforeMatch);
    m_bUpdateReserve = true;
}

void KZPCtrlSquadList::UpdateControl() {
    const KZPSquadPresets& presets = KZPSquadPresets::inst();
    m_ctrlView->BeginAdd();
    for (int number = 0; number < Counters().m_squadAllCnt; ++number) {
        auto& row = m_ctrlView->Adding<KZPCtrlItemSquad>(m_prefSquad->GetObject(), number);
        const bool edited = number == Counters().m_squadCurEdit;
        row.SetData(number, edited, presets.GetSquadName(number));
        if (edited)
            m_iSelected = number;
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
    m_btnAdd->Require<Button>().SetEnabled(Counters().m_squadAllCnt < KZPSquadPresets::m_squadMaxCnt);
}

void KZPCtrlSquadList::OnClickSquadList(int idx) {
    m_iSelected = idx;
    UpdateSquad(false);
}

void KZPCtrlSquadList::UpdateSquad(bool bForce) {
    // A deletion can put another preset under the same number: with 1 shown, deleting 1 of 0 to 2
    // leaves number 1 edited but with other contents. `bForce` gets the editor told in such cases.
    if (!bForce && m_iSelected == Counters().m_squadCurEdit)
        return;
    Counters().m_squadCurEdit = m_iSelected;
    if (m_editor)
        m_editor->OnUpdateSquad();
    m_bUpdateReserve = true;
}

void KZPCtrlSquadList::OnClickSelect() {
    if (m_iSelected == -1)
        return;
    if (m_iSelected != m_iCurSquad) {
        UpdateSquad(false);
        // Keeps `OnClickExit` from going back to the preset that the list was opened on.
        m_bChange = true;
        // The server has the last word, so the change is told only once it has taken the preset.
        const std::string told = Format(KZPDataManager::GetString("label", "changeSqaud"), m_iSelected + 1);
        if (m_editor)
            m_editor->StartRoutine(m_editor->OnSaveSquad(false, told), "OnSaveSquad");
    }
    if (m_popupType != kBeforeMatch)
        OnClickExit();
}

void KZPCtrlSquadList::OnClickAdd() {
    if (Counters().m_squadAllCnt > KZPSquadPresets::m_squadMaxCnt - 1) {
        Toasts::Post(KZPDataManager::GetString("serverMsg", 2));
        return;
    }
    KZPSquadPresets::inst().AddSquad();
    // `AddSquad` leaves the copy's number in `m_squadSaved`. Making it the fallback too means that
    // leaving the list stays on the copy.
    m_iCurSquad = m_iSelected = Counters().m_squadSaved;
    UpdateSquad(true);
    m_bUpdateReserve = true;
    // While this flag is set, `ReadSquad` carries the edited preset and all names over to the
    // rebuilt list.
    KZPCardManager::inst().m_bChangedLineup = true;
}

void KZPCtrlSquadList::OnClickDelete(int index) {
    if (Counters().m_squadAllCnt <= 1 || index < 0 || index >= Counters().m_squadAllCnt)
        return;
    // Read before the deletion, since `DeleteSquad` moves this counter itself.
    const int shown = Counters().m_squadCurEdit;
    KZPSquadPresets::inst().DeleteSquad(index);
    // The list stays on the preset that it was opened on, by its new number; if that one has gone, on
    // the one that was being looked at.
    if (index == m_iCurSquad)
        m_iCurSquad = shown > index ? shown - 1 : shown;
    else if (index < m_iCurSquad)
        --m_iCurSquad;
    m_iSelected = m_iCurSquad;
    UpdateSquad(true);
    // `DeleteSquad` has already marked and written its own choice of preset. The marker now
    // follows the list's choice, so the file is written again.
    Counters().m_squadSaved = Counters().m_squadCurEdit;
    KZPSquadPresets::inst().SaveSquad();
    m_bUpdateReserve = true;
    KZPCardManager::inst().m_bChangedLineup = true;
}

void KZPCtrlSquadList::OnClickExit() {
    if (!m_bChange) {
        m_iSelected = m_iCurSquad;
        UpdateSquad(false);
    }
    Hide();
}

ENGINE_COMPONENT(KZPCtrlSquadList, KZPCtrl) {
    ENGINE_FIELDS(m_prefSquad, m_btnSelect, m_btnAdd, m_btnExit, m_ctrlView);
    ENGINE_HANDLERS(OnClickSquadList, OnClickSelect, OnClickAdd, OnClickDelete);
}

} // namespace prxm2
