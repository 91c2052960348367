/*
 * Keeps the static auto-play flag and its on-screen indicator in step. SetAutoEnable hands a
 * change to the registered indicator, or writes the flag alone when there is none. While the
 * indicator is on, the OnUpdateAuto routine polls the current panel once a frame and picks the
 * view that suits it.
 */
#include "match/start/KZPCtrlAuto.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/tables/GlobalConstants.h"
#include "engine/scene/Reflect.h"
#include "match/modes/ModeMatch.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

void KZPCtrlAuto::SetAutoEnable(bool bEnable) {
    if (KZPCtrlAuto* indicator = KZPCtrlManager::inst().FindCtrl<KZPCtrlAuto>(eCtrl::PopupAuto))
        indicator->AutoEnable(bEnable);
    else
        m_bAutoMatch = bEnable;
}

void KZPCtrlAuto::AutoEnable(bool bEnable) {
    // Stopped in both cases, so enabling twice leaves one polling loop and not two.
    StopRoutines("OnUpdateAuto");
    if (bEnable) {
        Show();
        StartRoutine(OnUpdateAuto(), "OnUpdateAuto");
    } else {
        Hide();
    }
    m_bAutoMatch = bEnable;
}

void KZPCtrlAuto::OnHide() {
    StopRoutines("OnUpdateAuto");
}

Routine KZPCtrlAuto::OnUpdateAuto() {
    eKZPPanel remembered = eKZPPanel::Home;
    for (;;) {
        const eKZPPanel screen = KZPPanelManager::inst().GetCurPanel();
        PlaceChip(screen);
        if (screen != remembered) {
            remembered = screen;
            ShowViewFor(screen);
        }
        co_await NextFrame();
    }
}

void KZPCtrlAuto::PlaceChip(eKZPPanel screen) {
    const bool overMatch = screen == eKZPPanel::LivePrevious || screen == eKZPPanel::Live;
    m_objChip[0]->Show(overMatch);
    m_objChip[1]->Show(!overMatch);
}

void KZPCtrlAuto::ShowViewFor(eKZPPanel screen) {
    // The start popup is looked at just when the screen changes, since that is when OnUpdateAuto
    // calls this.
    const bool full = (screen == eKZPPanel::MatchArcade || screen == eKZPPanel::MatchAMatch) &&
                      !KZPCtrlManager::inst().IsActive(eCtrl::PopupGameStart);
    m_objMode[1]->Show(full);
    m_objMode[0]->Show(!full);
    // The compact view uses neither text. The ticket count below is read as the full view comes up
    // and is not refreshed while the screen stays the same.
    if (!full)
        return;
    m_lblCount->SetText(Format(KZPDataManager::GetString("label", "autoMatchIng"),
                               KZPClubManager::inst().GetInvenCount(KZPGlobal::iAutoPlayTicket)));
    m_lblDesc->SetText(KZPDataManager::GetString("label", "autoMatchDesc"));
}

ENGINE_COMPONENT(KZPCtrlAuto, KZPCtrl) {
    ENGINE_FIELDS(m_objMode, m_objChip, m_lblCount, m_lblDesc);
    ENGINE_HANDLERS(OnClickAutoOff);
}

} // namespace prxm2
