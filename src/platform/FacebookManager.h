#pragma once

#include "core/Singleton.h"
#include "platform/desktop/LocalAccount.h"

namespace prxm2 {

/// The Facebook login, which only the Global edition has.
class FacebookManager : public Singleton<FacebookManager> {
public:
    Event OnFacebookAuth; ///< answers every SignIn, with whether the user is signed in

    /// With automatic login on it asks nobody, and answers at once.
    void SignIn();
    void LogOut();

    /// The login's only credential, so it is never logged.
    std::string GetUserID() const;

    void OnCreate() override;

private:
    void InitCallback();
    void AuthCallback(bool signedIn);

    LocalAccount m_account{"Facebook"};
    bool m_isInitialized = false;
};

} // namespace prxm2
