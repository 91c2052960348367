/*
 * Looks a button's destination up in the panel or control manager, on showing and whenever Refresh
 * is called, and enables the button by the result.
 */
#include "lobby/home/LeadsTo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

void LeadsTo::Refresh() const {
    // A set screen takes precedence over control; with neither set, the button is enabled.
    const bool isThere = screen ? KZPPanelManager::inst().GetPanel(*screen) != nullptr
                                : !control || KZPCtrlManager::inst().FindCtrl(*control);
    GetObject().Require<Button>().SetEnabled(isThere);
}

ENGINE_COMPONENT(LeadsTo, Component) {
    ENGINE_FIELDS(screen, control);
}

} // namespace prxm2
