#include "ui/KZPCtrl.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

// Each flag is cleared before its call, so that a refresh can ask for the next one.
void KZPCtrl::OnFrame() {
    if (std::exchange(m_bUpdateReserve, false))
        UpdateControl();
    if (std::exchange(m_bUpdateCard, false))
        OnUpdateCard();
}

void KZPCtrl::OpenPopup(eBackground background) {
    KZPCtrlManager::inst().SetCollider(GetObject(), background);
    Show();
}

void KZPCtrl::ClosePopup() {
    Hide();
    KZPCtrlManager::inst().ReleaseCollider(GetObject());
}

ENGINE_COMPONENT(KZPCtrl, Component) {
    ENGINE_FIELDS(m_category);
    ENGINE_HANDLERS(SetPopup, OnClickExit);
}

ENGINE_COMPONENT(KZPCtrlPopup, KZPCtrl) {}

} // namespace prxm2
