/*
 * Shows one of two objects and hides the other. Enabling leaves the faces as they are, and both
 * take or refuse touches together.
 */
#include "ui/SwitchButton.h"

#include "engine/scene/Reflect.h"
#include "ui/Touches.h"

namespace prxm2 {

void SwitchButton::OnUpdate(bool on) const {
    trmOn->Show(on);
    trmOff->Show(!on);
}

void SwitchButton::SetEnable(bool enable) const {
    if (!enable)
        OnUpdate(false);
    SetClickable(*trmOn, enable);
    SetClickable(*trmOff, enable);
}

ENGINE_COMPONENT(SwitchButton, Component) {
    ENGINE_FIELDS(trmOn, trmOff);
    ENGINE_HANDLERS(OnUpdate);
}

} // namespace prxm2
