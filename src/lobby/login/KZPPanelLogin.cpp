/*
 * Signs the player in as a guest, through Google or Facebook, or with an account, and remembers
 * the choice. OnShow takes a remembered login or asks for the language first, and both ways lead
 * to setLoginDialog, which shows the buttons and may sign in by itself. The sign-in paths meet in
 * LoginSuccess, whose routine waits for the answers; if this screen is still current then,
 * EndAttempt resets the state and offers the buttons again. m_eGuestChangeLogin holds the login
 * that a guest wants to change to, and Dev there means none.
 */
#include "lobby/login/KZPPanelLogin.h"

#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Reflect.h"
#include "lobby/login/RememberedLogin.h"
#include "lobby/login/UntilAnswered.h"
#include "lobby/options/KZPCtrlPopupLanguage.h"
#include "net/KZPWebServer.h"
#include "platform/AndroidManager.h"
#include "platform/FacebookManager.h"
#include "platform/KZPGPGSManager.h"
#include "platform/PushServiceManager.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr float kDialogDelay = 0.5f;
// Differs from 0, which is the answer for a guest without a club, so a missing reply can be told
// from that.
constexpr int kNoGuestReply = -1;

// Asked before a sign-in starts and again when its callback or answer arrives, because another
// panel may have taken over in between.
bool IsCurrentScreen() {
    return KZPPanelManager::inst().IsVaildPanel(eKZPPanel::Login);
}

KZPPanelLogin::eLoginType EditionGroup() {
    return KZPGlobal::State().PACKAGE_TYPE == ePACKAGE_TYPE::OneStore ? KZPPanelLogin::eLoginType::OneStore
                                                                      : KZPPanelLogin::eLoginType::Google;
}

/// Says so in a toast when the text is not all English letters and digits.
bool CheckCharacters(const TextInput& input) {
    // The text is decoded first, so that a letter of several bytes is judged as one character.
    const bool passes = std::ranges::all_of(DecodeUtf8(input.Value()), [](char32_t character) {
        return KZPGlobal::IsEnglish(character) || KZPGlobal::IsNumeric(character);
    });
    if (!passes)
        Toasts::Post(KZPDataManager::GetClientMessage(1));
    return passes;
}

} // namespace

void KZPPanelLogin::OnCreate() {
    KZPPanel::OnCreate();
    // The callbacks are given by name, and the same names stand in ENGINE_HANDLERS below, so they
    // must be renamed together.
    KZPGPGSManager::inst().OnGoogleAuth.Add(GetObject(), "OnGoogleAuth");
    FacebookManager::inst().OnFacebookAuth.Add(GetObject(), "OnFacebookAuth");
}

void KZPPanelLogin::OnShow() {
    KZPPanel::OnShow();
    HideButtons(false);
    AndroidManager::inst().LoginActivity();
    const std::optional<RememberedLogin> login = RememberedLogin::Load();
    if (!login) {
        StartRoutine(BeginStep());
        return;
    }
    KZPDataManager::SetLogin(login->kind);
    // The fields are filled for every kind of login, because LoginSuccess saves whatever they
    // hold.
    m_inpAccount->SetValue(login->account);
    m_inpPassword->SetValue(login->password);
    SetLoginDialog();
}

Routine KZPPanelLogin::BeginStep() {
    KZPDataManager::SetAutoLogin(false);
    const Ref<KZPCtrlPopupLanguage> language =
        KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupLanguage>(eCtrl::PopupLanguage);
    language->Show();
    co_await Until([&] { return language->IsChanged(); });
    co_await EndOfFrame();
    // Korean goes through the signup popup first, which calls SetLoginDialog itself after the
    // player agrees.
    if (static_cast<eDataString>(language->GetSelected()) == eDataString::KOR)
        KZPCtrlManager::inst().GetCtrl(eCtrl::PopupSignup).SetPopup();
    else
        SetLoginDialog();
}

void KZPPanelLogin::SetLoginDialog() {
    StartRoutine(setLoginDialog());
}

Routine KZPPanelLogin::setLoginDialog() {
    co_await Seconds(kDialogDelay);
    ShowButtons(EditionGroup());
    if (KZPDataManager::IsAutoLogin())
        SignInAutomatically();
}

void KZPPanelLogin::SignInAutomatically() {
    KZPDataManager& data = KZPDataManager::inst();
    // A guest who has picked another login is linking: with Google as the target, the switch below
    // starts the Google sign-in and not the guest one.
    const bool isLinking = data.m_eLogin == eKZPLogin::Guest && m_eGuestChangeLogin != eKZPLogin::Dev;
    // An automatic sign-in only reports an earlier session, which a guest does not have.
    if (isLinking)
        data.m_bAutoLogin = false;
    switch (isLinking ? m_eGuestChangeLogin : data.m_eLogin) {
    case eKZPLogin::Google:
    case eKZPLogin::GameCenter: return OnClickGoogleLogin();
    case eKZPLogin::Facebook: return OnClickFacebookLogin();
    case eKZPLogin::Guest: return OnClickGuestLogin();
    // A Dev login ends here, so the player has to press the login button.
    default: return;
    }
}

void KZPPanelLogin::OnClickGuestLogin() {
    if (!IsCurrentScreen())
        return;
    HideButtons(true);
    StartRoutine(UpdateGuestLogin());
}

Routine KZPPanelLogin::UpdateGuestLogin() {
    // The device id may arrive later than the tap, and the request cannot be made without it.
    co_await Until([] { return !AndroidManager::inst().m_szUUID.empty(); });
    KZPClubManager& club = KZPClubManager::inst();

    // Before a new club is founded, the server is asked once more whether the guest has one.
    for (int tries = 0; tries < 2; ++tries) {
        // Reset before each request, so that -1 after the wait means that this request got no
        // reply.
        club.m_iGuestClubID = kNoGuestReply;
        KZPWebServer::inst().RequestGuestLogin(AndroidManager::inst().m_szUUID);
        co_await UntilAnswered();
        // Only a 0 during an automatic sign-in is asked again. Answers of 0 and then 57 sign in to
        // club 57, while 0 twice goes on with 0; a -1 stops at once.
        if (club.m_iGuestClubID != 0 || !KZPDataManager::IsAutoLogin())
            break;
    }
    if (club.m_iGuestClubID == kNoGuestReply) {
        EndAttempt();
        co_return;
    }
    KZPWebServer::inst().m_szAccount = club.m_szGuestAccount;
    club.SetMyClubID(club.m_iGuestClubID);
    LoginSuccess(eKZPLogin::Guest);
}

void KZPPanelLogin::OnClickGoogleLogin() {
    if (!IsCurrentScreen())
        return;
    HideButtons(true);
    KZPGPGSManager::inst().SignIn();
}

void KZPPanelLogin::OnGoogleAuth(bool isSignedIn) {
    Utils::Log(Name(), "OnGoogleAuth");
    if (!IsCurrentScreen())
        return;
    if (!isSignedIn)
        return EndAttempt();

    const std::string id = KZPGPGSManager::inst().GetUserID();
    // Without a usable id no request is sent: the link is dropped and the buttons come back.
    if (id == KZPGPGSManager::kNoUserID) {
        m_eGuestChangeLogin = eKZPLogin::Dev;
        Toasts::Post("Check your Game Center account.");
        return ShowButtons(eLoginType::Apple);
    }
    // The exchange reads the link target and resets it in one step, so that the next sign-in is a
    // plain one. The link request also carries the device id, by which the guest signed in.
    if (std::exchange(m_eGuestChangeLogin, eKZPLogin::Dev) == eKZPLogin::Google)
        KZPWebServer::inst().RequestGuestChangeGoogleLogin(id, AndroidManager::inst().m_szUUID);
    else
        KZPWebServer::inst().RequestGoogleLogin(id);
    // Called after the request, since the routine it starts waits for the answer.
    LoginSuccess(eKZPLogin::Google);
}

void KZPPanelLogin::OnClickFacebookLogin() {
    if (!IsCurrentScreen())
        return;
    HideButtons(true);
    FacebookManager::inst().SignIn();
}

void KZPPanelLogin::OnFacebookAuth(bool isSignedIn) {
    if (!IsCurrentScreen())
        return;
    if (!isSignedIn)
        return EndAttempt();

    const std::string id = FacebookManager::inst().GetUserID();
    // A target other than Facebook is reset too, and the sign-in is then a plain one.
    if (std::exchange(m_eGuestChangeLogin, eKZPLogin::Dev) == eKZPLogin::Facebook)
        KZPWebServer::inst().RequestGuestChangeFacebookLogin(id, AndroidManager::inst().m_szUUID);
    else
        KZPWebServer::inst().RequestFacebookLogin(id);
    LoginSuccess(eKZPLogin::Facebook);
}

void KZPPanelLogin::OnClickLogin() {
    if (!IsCurrentScreen() || !IsFilled(*m_inpAccount, "Account") || !IsFilled(*m_inpPassword, "Password"))
        return;
    KZPWebServer::inst().RequestAccountLogin(m_inpAccount->Value(), m_inpPassword->Value());
    LoginSuccess(eKZPLogin::Dev);
}

void KZPPanelLogin::OnClickNewAccount() {
    // The order matters: an empty text would pass CheckCharacters, so IsFilled is asked first for
    // each field.
    if (!IsFilled(*m_inpAccount, "Account") || !CheckCharacters(*m_inpAccount) ||
        !IsFilled(*m_inpPassword, "Password") || !CheckCharacters(*m_inpPassword))
        return;
    KZPWebServer::inst().RequestNewAccount(m_inpAccount->Value(), m_inpPassword->Value());
    LoginSuccess(eKZPLogin::Dev);
}

bool KZPPanelLogin::IsFilled(const TextInput& input, std::string_view what) const {
    if (input.Value().empty())
        Utils::Log(Name(), Format("{0} is null", what));
    return !input.Value().empty();
}

// Reached once the request is out, or for a guest once the reply is in. The outcome of the open
// calls is left to AwaitOutcome.
void KZPPanelLogin::LoginSuccess(eKZPLogin kind) {
    HideButtons(true);
    StartRoutine(AwaitOutcome());
    RememberedLogin{kind, m_inpAccount->Value(), m_inpPassword->Value()}.Save();
    PushServiceManager::inst().AnalyticsEvent("login");
}

// A sign-in that worked has left this screen by the time its calls are answered.
Routine KZPPanelLogin::AwaitOutcome() {
    co_await UntilAnswered();
    if (IsCurrentScreen())
        EndAttempt();
}

void KZPPanelLogin::EndAttempt() {
    // Switched off before the dialog is set, as it would otherwise sign in by itself again and a
    // failing login would repeat without end.
    KZPDataManager::SetAutoLogin(false);
    m_eGuestChangeLogin = eKZPLogin::Dev;
    SetLoginDialog();
}

void KZPPanelLogin::ShowButtons(eLoginType group) {
    // Hiding everything first removes the group of an earlier call and the signing-in display, so
    // only the given group and Develop remain.
    HideButtons(false);
    m_trmLogin[Index(group)]->Show();
    m_trmLogin[Index(eLoginType::Develop)]->Show();
}

// With true the signing-in display takes the place of the buttons, so no second attempt can be
// started from them.
void KZPPanelLogin::HideButtons(bool isSigningIn) {
    for (const Ref<Object>& group : m_trmLogin)
        group->Hide();
    m_trmSigningIn->Show(isSigningIn);
}

ENGINE_COMPONENT(KZPPanelLogin, KZPPanel) {
    ENGINE_FIELDS(m_inpAccount, m_inpPassword, m_trmLogin, m_trmSigningIn);
    ENGINE_HANDLERS(OnClickGuestLogin, OnClickGoogleLogin, OnClickFacebookLogin, OnClickLogin,
                    OnClickNewAccount, OnGoogleAuth, OnFacebookAuth);
}

} // namespace prxm2
