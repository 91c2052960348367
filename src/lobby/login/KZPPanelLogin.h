#pragma once

#include <array>

#include "core/KZPDataManager.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

/// The first screen. It signs in as last time, or offers the ways to do so; at first use it asks for the
/// language and the terms before that. Whenever an attempt comes to nothing, the buttons return.
class KZPPanelLogin : public KZPPanel {
public:
    /// The groups of buttons: accounts with a password, and what each edition offers beside them.
    enum class eLoginType { Develop, Google, Apple, OneStore, Num };

    Ref<TextInput> m_inpAccount;
    Ref<TextInput> m_inpPassword;
    std::array<Ref<Object>, 4> m_trmLogin;
    Ref<Object> m_trmSigningIn;

    /// Set to `Google` or `Facebook` before this screen is shown, to move the guest's club to that sign-in.
    eKZPLogin m_eGuestChangeLogin = eKZPLogin::Dev;

    void OnCreate() override;
    void OnShow() override;

    /// After a moment, signs in automatically or shows the buttons.
    void SetLoginDialog();

    void OnClickGuestLogin();
    void OnClickGoogleLogin();
    void OnClickFacebookLogin();
    void OnClickLogin();
    void OnClickNewAccount();

    void OnGoogleAuth(bool isSignedIn);
    void OnFacebookAuth(bool isSignedIn);

private:
    Routine BeginStep();
    Routine setLoginDialog();
    Routine UpdateGuestLogin();
    Routine AwaitOutcome();

    void SignInAutomatically();
    void LoginSuccess(eKZPLogin kind);
    void EndAttempt();
    void ShowButtons(eLoginType group);
    void HideButtons(bool isSigningIn);
    bool IsFilled(const TextInput& input, std::string_view what) const;
};

} // namespace prxm2
