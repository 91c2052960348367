/*
 * Sets up the squad editor when the panel updates, and closes it through the editor's own exit
 * when the panel hides, unless the data manager's `bQuit` is set.
 */
#include "club/squad/KZPPanelSquad.h"

#include "club/squad/KZPCtrlPopupSquad.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPPanelSquad::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    if (KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find())
        editor->SetPopup(0);
}

void KZPPanelSquad::OnHide() {
    if (KZPDataManager::inst().bQuit)
        return;
    if (KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find(); editor && editor->IsShown())
        editor->OnClickExit();
}

ENGINE_COMPONENT(KZPPanelSquad, KZPPanel) {}

} // namespace prxm2
