/*
 * Writes each permission answer to the log together with the permission's name, and keeps no state
 * of its own.
 */
#include "platform/IdleManagers.h"

#include "core/Utils.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void PermissionManager::PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
    Utils::Log(Name(), permissionName + " PermissionCallbacks_PermissionGranted");
}

void PermissionManager::PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
    Utils::Log(Name(), permissionName + " PermissionCallbacks_PermissionDenied");
}

void PermissionManager::PermissionCallbacks_PermissionDeniedAndDontAskAgain(
    const std::string& permissionName) {
    Utils::Log(Name(), permissionName + " PermissionDeniedAndDontAskAgain");
}

// Being listed as handlers lets the callbacks be reached by name, so a renamed method needs its
// entry here changed too.
ENGINE_COMPONENT(PermissionManager, Component) {
    ENGINE_HANDLERS(PermissionCallbacks_PermissionGranted, PermissionCallbacks_PermissionDenied,
                    PermissionCallbacks_PermissionDeniedAndDontAskAgain);
}

// Registered without handlers, as these classes declare no methods of their own.
ENGINE_COMPONENT(KZPIOSManager, Component) {}
ENGINE_COMPONENT(KZPAnalyticsManager, Component) {}

} // namespace prxm2
