/*
 * Wraps a local account so that both paths of SignIn, with the user signed in already or asked
 * just now, end in Answer, which raises OnGoogleAuth.
 */
#include "platform/KZPGPGSManager.h"

#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPGPGSManager::SignIn() {
    if (m_account.IsSignedIn())
        Answer(true);
    else
        m_account.SignIn(*this, [this](bool signedIn) { Answer(signedIn); });
}

void KZPGPGSManager::Answer(bool signedIn) {
    Utils::Log(Name(), signedIn ? "SignIn: True" : "SignIn: False");
    OnGoogleAuth.Raise(signedIn);
}

// The signed-out value is not empty, so test for kNoUserID; GetUserName does return an empty text
// then.
std::string KZPGPGSManager::GetUserID() const {
    return m_account.IsSignedIn() ? m_account.Id() : std::string(kNoUserID);
}

std::string KZPGPGSManager::GetUserName() const {
    return m_account.IsSignedIn() ? KZPDataManager::GetString("platform", "account") : "";
}

ENGINE_COMPONENT(KZPGPGSManager, Component) {}

} // namespace prxm2
