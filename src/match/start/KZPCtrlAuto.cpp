#include "match/start/KZPCtrlAuto.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void KZPCtrlAuto::SetAutoEnable(bool bEnable) {
    if (KZPCtrlAuto* indicator = KZPCtrlManager::inst().FindCtrl<KZPCtrlAuto>(eCtrl::PopupAuto))
        indicator->AutoEnable(bEnable);
    else
        m_bAutoMatch = bEnable;
}

void KZPCtrlAuto::AutoEnable(bool bEnable) {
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
    // The views follow the screen: the owner of this control fills it in.
    co_return;
}

ENGINE_COMPONENT(KZPCtrlAuto, KZPCtrl) {
    ENGINE_FIELDS(m_objMode, m_lblCount, m_lblDesc);
    ENGINE_HANDLERS(OnClickAutoOff);
}

} // namespace prxm2
