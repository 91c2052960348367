/*
 * Stacks tooltips in a list, one row for each key, and hides itself when none is visible any more.
 * Each set-up gets its row from Tooltip and passes its own object as the parent, so the tooltip's
 * "OnArrangeList" message comes back here when it appears.
 */
#include "lobby/buff/KZPCtrlPopupBuffDisplay.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

// Association buildings start at 1, and so their ids at 10001, which leaves this key free of them.
constexpr int kNewPlayerKey = 10000;

} // namespace

void KZPCtrlPopupBuffDisplay::SetPopupEventBuff(int eType, float delayTime) {
    Tooltip(eType).SetEventBuff(eType, "", delayTime, &GetObject());
}

void KZPCtrlPopupBuffDisplay::SetPopupAssosiationBuff(int index, int level, float delayTime) {
    Tooltip(index).SetAssosiationBuff(index, "", level, delayTime, &GetObject());
}

void KZPCtrlPopupBuffDisplay::SetPopupNewPlayer() {
    Tooltip(kNewPlayerKey).SetNewPlayerData(&GetObject());
}

KZPCtrlBuffDesc& KZPCtrlPopupBuffDisplay::Tooltip(int key) {
    Show();
    // A key that is already in the list gets its old row back, so a repeated buff starts its
    // tooltip again instead of adding a second one.
    auto& tooltip = m_ctrlView->KeyedRow<KZPCtrlBuffDesc>(*m_Pref, std::to_string(key));
    tooltip.Show();
    OnArrangeList();
    StopAllRoutines();
    // One watcher serves all the tooltips. It starts after the new row is shown; with an empty
    // list it would find a count of 0 and hide the overlay.
    StartRoutine(CheckActive());
    return tooltip;
}

Routine KZPCtrlPopupBuffDisplay::CheckActive() {
    co_await Until([this] { return m_ctrlView->GetVisibleChildCount() == 0; });
    Hide();
}

void KZPCtrlPopupBuffDisplay::OnArrangeList() {
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPCtrlPopupBuffDisplay::OnSetDisableAll() {
    for (Object* tooltip : m_ctrlView->GetGridRoot().Children())
        tooltip->Hide();
}

ENGINE_COMPONENT(KZPCtrlPopupBuffDisplay, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_Pref);
    ENGINE_HANDLERS(OnArrangeList, OnSetDisableAll);
}

} // namespace prxm2
