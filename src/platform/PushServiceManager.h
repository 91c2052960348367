#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace prxm2 {

/// Push messages and analytics. The desktop has a local token, and its analytics go no further than the log.
class PushServiceManager : public Singleton<PushServiceManager> {
public:
    struct Parameter {
        std::string name;
        std::variant<int, float, std::string> value;
    };

    struct Notification {
        std::string from;
        std::string title;
        std::string body;
    };

    std::string token; ///< empty until the service gives one; never logged
    bool logEvent = true;

    void AnalyticsEvent(std::string_view eventName, const std::vector<Parameter>& parameters = {}) const;
    void AnalyticsEvent(std::string_view eventName, std::string name,
                        decltype(Parameter::value) value) const {
        AnalyticsEvent(eventName, {Parameter{std::move(name), std::move(value)}});
    }

    void OnTokenReceived(const std::string& newToken);
    void OnMessageReceived(const Notification& message) const;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine GetTokenAsync();
};

} // namespace prxm2
