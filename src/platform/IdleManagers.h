#pragma once

// The managers of services that the game does not use.

#include <string>

#include "core/Singleton.h"

namespace prxm2 {

/// Nothing in the game needs a permission, so it asks for none. It only logs the answers that it is given.
class PermissionManager : public Singleton<PermissionManager> {
public:
    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName);
};

class KZPIOSManager : public Singleton<KZPIOSManager> {};
class KZPAnalyticsManager : public Singleton<KZPAnalyticsManager> {};

} // namespace prxm2
