/*
 * Asks the activity for the device's ids and country and keeps the answers. OnCreate sends both
 * questions through CallActivity, which returns nothing; the answers arrive in the UUID and
 * PhoneInfo handlers, and the fields are empty until then. GoMarket opens a store page by the same
 * route.
 */
#include "platform/AndroidManager.h"

#include <nlohmann/json.hpp>

#include "core/BuildSettings.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Reflect.h"
#include "platform/desktop/DesktopActivity.h"

namespace prxm2 {
namespace {

// A value that is not a string is taken as its JSON text: 310 gives "310", while "KR" gives "kr".
std::string LowerText(const nlohmann::json& value) {
    return ToLower(value.is_string() ? value.get<std::string>() : value.dump());
}

} // namespace

void AndroidManager::OnCreate() {
    CallActivity("UUID");
    CallActivity("PhoneInfo");
}

void AndroidManager::CallActivity(const std::string& methodName, const std::vector<std::string>& args) {
    Utils::Log(Name(), "CallActivity: " + methodName);
    CallDesktopActivity(GetObject(), methodName, args);
}

void AndroidManager::UUID(const std::string& szOriUUID) {
    m_szUUID = ReplaceAll(szOriUUID, "-", "");
    Utils::Log(Name(), "UUID received");
}

void AndroidManager::PhoneInfo(const std::string& szPhoneInfo) {
    const auto info = nlohmann::json::parse(szPhoneInfo, nullptr, false);
    // With exceptions off, text that does not parse gives a discarded value, for which contains is
    // false, so this catches it together with a missing field.
    if (!info.contains("DeviceID") || !info.contains("NetworkCountry"))
        return Utils::LogError(Name(), "PhoneInfo is malformed");
    m_szDeviceID = LowerText(info["DeviceID"]);
    m_szNetworkCountry = LowerText(info["NetworkCountry"]);
    Utils::Log(Name(), Format("DeviceID: {0}, NetworkCountry: {1}", m_szDeviceID, m_szNetworkCountry));
}

void KZPGlobal::GoMarket() {
    const BuildSettings& build = BuildSettings::Get();
    const bool isGlobal = State().PACKAGE_TYPE == ePACKAGE_TYPE::Global;
    AndroidManager::inst().OpenWebSite(isGlobal ? build.globalStoreUrl : build.oneStoreUrl);
}

ENGINE_COMPONENT(AndroidManager, Component) {
    ENGINE_HANDLERS(UUID, PhoneInfo);
}

ENGINE_COMPONENT(OpenBrowser, Component) {
    ENGINE_HANDLERS(OpenHTML);
}

} // namespace prxm2
