/*
 * Provides a push token and writes messages and analytics events to the log. OnCreate takes
 * logEvent from the build settings, and OnStart starts the routine that fills an empty token after
 * half a second. A token goes through OnTokenReceived, which logs its arrival but not its value.
 */
#include "platform/PushServiceManager.h"

#include "core/BuildSettings.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "platform/desktop/DeviceFiles.h"

namespace prxm2 {

void PushServiceManager::OnCreate() {
    logEvent = BuildSettings::Get().isLiveServer;
}

void PushServiceManager::OnStart() {
    Utils::Log(Name(), "Push service started");
    StartRoutine(GetTokenAsync());
}

Routine PushServiceManager::GetTokenAsync() {
    co_await Seconds(0.5f);
    // Checked after the wait, so a token that came in the meantime is kept.
    if (token.empty())
        OnTokenReceived("local-" + LastingId("PushToken"));
}

void PushServiceManager::OnTokenReceived(const std::string& newToken) {
    token = newToken;
    Utils::Log(Name(), "Token received");
}

void PushServiceManager::OnMessageReceived(const Notification& message) const {
    Utils::Log(Name(), Format("From: {0}, Title: {1}, Text: {2}", message.from, message.title, message.body));
}

void PushServiceManager::AnalyticsEvent(std::string_view eventName,
                                        const std::vector<Parameter>& parameters) const {
    if (!logEvent)
        return;
    std::string line = Format("AnalyticsEvent: {0}", eventName);
    // An event "Login" with the parameter Count of 3 gives "AnalyticsEvent: Login Count=3".
    for (const Parameter& each : parameters)
        line +=
            std::visit([&](const auto& value) { return Format(" {0}={1}", each.name, value); }, each.value);
    Utils::Log(Name(), line);
}

ENGINE_COMPONENT(PushServiceManager, Component) {}

} // namespace prxm2
