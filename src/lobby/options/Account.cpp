/*
 * Carries out the account actions of the settings screen: naming the account, linking a guest,
 * logging out and writing to support. Each function branches on the current login or reads the
 * managers anew, and nothing is stored here between calls.
 */
#include "lobby/options/Account.h"

#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "engine/Engine.h"
#include "lobby/login/KZPPanelLogin.h"
#include "lobby/login/RememberedLogin.h"
#include "net/KZPWebServer.h"
#include "platform/AndroidManager.h"
#include "platform/FacebookManager.h"
#include "platform/KZPGPGSManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2::Account {
namespace {

using Data = KZPDataManager;

constexpr size_t kShownCharacters = 6;
constexpr int kAppleOS = 2;

// Shows at most the last six characters and never more than a third of the id: 18 characters show
// 6, 9 show 3, and 2 show none. The row of stars has a fixed length, so it does not tell how long
// the id is.
std::string Masked(const std::string& id) {
    return "******" + id.substr(id.size() - std::min(kShownCharacters, id.size() / 3));
}

std::string InCapitals(std::string code) {
    // Changes a to z alone and leaves other bytes as they are, whatever the locale.
    for (char& letter : code)
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return code;
}

} // namespace

std::string ShownName() {
    switch (Data::GetLogin()) {
    case eKZPLogin::Facebook: return Masked(FacebookManager::inst().GetUserID());
    case eKZPLogin::Google: return Masked(KZPGPGSManager::inst().GetUserID());
    case eKZPLogin::Guest: return Masked(KZPWebServer::inst().GetAccount());
    default: return KZPWebServer::inst().GetAccount();
    }
}

void LinkGuestTo(eKZPLogin login) {
    if (!IsGuest())
        return;
    KZPPanelManager& screens = KZPPanelManager::inst();
    // The target login is stored before the switch, so that the login screen already has it when
    // it becomes current.
    Ref(screens.GetPanel<KZPPanelLogin>(eKZPPanel::Login))->m_eGuestChangeLogin = login;
    screens.SetCurPanel(eKZPPanel::Login);
}

void LogOutAndQuit() {
    // The platform's own session is ended for the two social logins; any other login has just the
    // remembered one dropped before the game quits.
    if (Data::GetLogin() == eKZPLogin::Facebook)
        FacebookManager::inst().LogOut();
    else if (Data::GetLogin() == eKZPLogin::Google)
        KZPGPGSManager::inst().SignOut();
    RememberedLogin::Forget();
    Engine::Quit();
}

void ComposeInquiry() {
    const KZPClubManager& club = KZPClubManager::inst();
    // A nation of "kr" and a club named Sun give "(KR)Sun".
    const std::string sender =
        Format("({0}){1}", InCapitals(club.GetClubNation()), club.GetClubSTR(eKZPMSGClubInfo::Name));
    const std::string title = Format("[{0} {1}] {2}", Data::GetString("label", "inquirySubject"),
                                     BuildSettings::Get().version, sender);
    // The id goes through ShownName, so the letter carries the masked form too, with the club's id
    // beside it.
    const std::string content =
        Format("- OS: {0}\n- ID:{1}({2})\n- {3}\n\n", KZPWebServer::GetOS() == kAppleOS ? "iOS" : "Android",
               ShownName(), club.GetClubID(), Data::GetString("label", "inquiryDetails"));
    AndroidManager::inst().OpenGMail(KZPGlobal::GetMailAddress(), title, content);
}

} // namespace prxm2::Account
