#pragma once

#include "core/Singleton.h"
#include "platform/desktop/LocalAccount.h"

namespace prxm2 {

/// The Google Play Games sign-in.
class KZPGPGSManager : public Singleton<KZPGPGSManager> {
public:
    static constexpr std::string_view kNoUserID = "Unavailable Player Identification";

    Event OnGoogleAuth; ///< answers every SignIn, with whether the user is signed in

    /// A user who is signed in already is not asked again, and the answer comes at once.
    void SignIn();
    void SignOut() { m_account.SignOut(); }

    /// The login's only credential, so it is never logged. kNoUserID while signed out.
    std::string GetUserID() const;
    std::string GetUserName() const;

    void OnCreate() override { m_account.Resume(); }

private:
    void Answer(bool signedIn);

    LocalAccount m_account{"Google"};
};

} // namespace prxm2
