#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace prxm2 {

/// The device: its ids and country, and opening things outside the game.
class AndroidManager : public Singleton<AndroidManager> {
public:
    std::string m_szUUID; ///< the guest account, so it is never logged
    std::string m_szDeviceID;
    std::string m_szNetworkCountry;
    std::string m_szPhoneNumber; ///< stays empty

    const std::string& GetUUID() const { return m_szUUID; }
    const std::string& GetDeviceID() const { return m_szDeviceID; }
    const std::string& GetNetworkCountry() const { return m_szNetworkCountry; }
    const std::string& GetPhoneNumber() const { return m_szPhoneNumber; }

    void CallActivity(const std::string& methodName, const std::vector<std::string>& args = {});

    void LoginActivity() { CallActivity("LoginActivity"); }

    // Only http, https and mailto addresses open.
    void OpenWebSite(const std::string& UrlAddress) { CallActivity("OpenWepSite", {UrlAddress}); }
    void OpenGMail(const std::string& UrlAddress, const std::string& title, const std::string& contents) {
        CallActivity("OpenGMail", {UrlAddress, title, contents});
    }
    void OpenActionView(const std::string& UrlAddress, const std::string& Package) {
        CallActivity("OpenActionView", {UrlAddress, Package});
    }
    void OpenActionEdit(const std::string& UrlAddress, const std::string& Package) {
        CallActivity("OpenActionEdit", {UrlAddress, Package});
    }

    // The activity's answers, which come as named messages.
    void UUID(const std::string& szOriUUID);
    void PhoneInfo(const std::string& szPhoneInfo);

    void OnCreate() override;
};

/// Lets a button open a link in the browser.
class OpenBrowser : public Component {
public:
    void OpenHTML(const std::string& url) { AndroidManager::inst().OpenWebSite(url); }
};

namespace KZPGlobal {

/// Opens this edition's store page outside the game.
void GoMarket();

} // namespace KZPGlobal
} // namespace prxm2
