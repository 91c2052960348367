#pragma once

#include <string>

#include "platform/desktop/ServiceDialog.h"

namespace prxm2 {

/// A test account on this computer, in place of one with a social service. Its id never changes, and it
/// stays signed in from one run to the next.
class LocalAccount {
public:
    explicit LocalAccount(std::string service) : m_service(std::move(service)) {}

    bool IsSignedIn() const { return !m_id.empty(); }
    const std::string& Id() const { return m_id; } ///< "" while signed out

    /// Takes up the sign-in of an earlier run.
    void Resume();

    /// Asks the user, and answers whether they are signed in, for as long as `owner` exists. This account is
    /// a member of it. A second call while the question is open does nothing.
    void SignIn(Component& owner, ServiceDialog::Answer answer);
    void SignOut() { SetSignedIn(false); }

private:
    void SetSignedIn(bool signedIn);
    std::string SessionFile() const;

    std::string m_service;
    std::string m_id;
    Ref<ServiceDialog> m_dialog;
};

} // namespace prxm2
