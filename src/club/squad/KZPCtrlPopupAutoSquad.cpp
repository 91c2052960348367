/*
 * Opens a popup, waits for pending lineup changes to be saved, then picks an automatic squad and
 * closes again.
 */
#include "club/squad/KZPCtrlPopupAutoSquad.h"

#include "club/cards/KZPCardManager.h"
#include "club/squad/SquadSaving.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupAutoSquad::SetAutoSquad() {
    OpenPopup();
    StartRoutine(PickSquad(), "PickSquad");
}

Routine KZPCtrlPopupAutoSquad::PickSquad() {
    co_await Until([] { return !KZPCardManager::inst().m_bChangedLineup; });
    // Waits for the save itself after the change flag has cleared. The flag is read again below
    // because it can be set once more while the save runs, and picking then would overwrite those
    // edits.
    co_await Until([] { return !SquadSaving::inst().IsBusy(); });
    // A refused save has given its edits back, and the user decides again.
    if (KZPCardManager::inst().m_bChangedLineup) {
        OnClickExit();
        co_return;
    }
    // The pick uses the 4-3-3 formation whatever the current one is.
    co_await KZPCardManager::inst().AutoSquad(eFormation::fmt433);
    Toasts::Post(KZPDataManager::GetClientMessage("autoSquad"));
    OnClickExit();
}

void KZPCtrlPopupAutoSquad::OnClickExit() {
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupAutoSquad, KZPCtrl) {
    ENGINE_HANDLERS(OnClickApply);
}

} // namespace prxm2
