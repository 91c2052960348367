/*
 * Signs the user in through a local account and reports the result by OnFacebookAuth. SignIn can
 * ask the user only after OnCreate has run in the Global edition, as that sets m_isInitialized.
 * Time stands still while the user is asked, and AuthCallback starts it again before it raises the
 * event.
 */
#include "platform/FacebookManager.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {

void FacebookManager::OnCreate() {
    if (KZPGlobal::State().PACKAGE_TYPE != ePACKAGE_TYPE::Global)
        return;
    m_account.Resume();
    InitCallback();
}

void FacebookManager::InitCallback() {
    m_isInitialized = true;
    Utils::Log(Name(), "Facebook Initialize Success!");
}

void FacebookManager::SignIn() {
    Utils::Log(Name(), "SignIn");
    if (KZPDataManager::IsAutoLogin())
        return OnFacebookAuth.Raise(m_account.IsSignedIn());
    if (!m_isInitialized) {
        Utils::Log(Name(), "Auth Error: not initialised");
        return OnFacebookAuth.Raise(false);
    }
    m_account.SignIn(*this, [this](bool signedIn) { AuthCallback(signedIn); });
    // Relies on the answer coming after SignIn has returned, so that the SetScale(1) in
    // AuthCallback comes last.
    Time::SetScale(0);
}

void FacebookManager::AuthCallback(bool signedIn) {
    Time::SetScale(1);
    if (signedIn) {
        for (const char* permission : {"public_profile", "email"})
            Utils::Log(Name(), Format("permissions: {0}", permission));
    } else {
        Utils::Log(Name(), "User canceled login");
    }
    OnFacebookAuth.Raise(signedIn);
}

std::string FacebookManager::GetUserID() const {
    Utils::Log(Name(), "GetUserID");
    return m_account.Id();
}

void FacebookManager::LogOut() {
    m_account.SignOut();
    Utils::Log(Name(), "Logout");
}

ENGINE_COMPONENT(FacebookManager, Component) {}

} // namespace prxm2
