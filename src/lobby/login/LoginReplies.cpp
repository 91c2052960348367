/*
 * Registers the handlers that turn the replies to signing in and founding a club into shared
 * state. Each one reads its record from the reply and writes the account or club ID into the web
 * server or club manager, and a sign-in also records its kind. A guest's account and club go into
 * fields of their own. A name check goes to the club creation screen if there is one, and
 * otherwise becomes a toast.
 */
#include "lobby/login/LoginReplies.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "lobby/login/KZPPanelCreateClub.h"
#include "net/records/eKZPServerErrorMessage.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

// `kind` is captured by value, since the handler runs long after this call has returned.
ReplyTable::Handler SignedInWith(eKZPLogin kind) {
    return [kind](const Reply& reply) {
        const CLogin login(reply);
        KZPWebServer::inst().m_szAccount = login.Text(eKZPMSGLogin::Account);
        KZPClubManager::inst().SetMyClubID(login.Int(eKZPMSGLogin::ClubID));
        KZPDataManager::SetLogin(kind);
    };
}

// The login screen waits for these values, and goes on from there.
void OnGuestLogin(const Reply& reply) {
    const CLogin login(reply);
    KZPClubManager& club = KZPClubManager::inst();
    club.m_szGuestAccount = login.Text(eKZPMSGLogin::Account);
    // A negative club ID is kept as 0, so -1 and 0 read the same afterwards.
    club.m_iGuestClubID = std::max(login.Int(eKZPMSGLogin::ClubID), 0);
    KZPDataManager::SetLogin(eKZPLogin::Guest);
}

void OnNameChecked(const Reply& reply) {
    if (auto* screen = KZPPanelManager::inst().GetPanel<KZPPanelCreateClub>(eKZPPanel::CreateClub))
        return screen->OnDuplicateClubNameSuccess(reply.Param() == 0);
    // Param is added to the code for a free name: 0 posts that message, 1 the one numbered right
    // after it, and other values post nothing.
    if (reply.Param() == 0 || reply.Param() == 1) {
        const int codeIfFree = static_cast<int>(eKZPServerErrorMessage::DuplicateClubName_AvailableClubName);
        Toasts::Post(KZPDataManager::GetServerErrorMessage(codeIfFree + reply.Param()));
    }
}

void OnClubCreated(const Reply& reply) {
    KZPClubManager::inst().SetMyClubID(CCreateClub(reply).Int(eKZPMSGCreateClub::ClubID));
}

} // namespace

void AddLoginReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(NewAccount, SignedInWith(eKZPLogin::Dev));
    replies.Add(AccountLogin, SignedInWith(eKZPLogin::Dev));
    replies.Add(GuestLogin, OnGuestLogin);
    replies.Add(GoogleLogin, SignedInWith(eKZPLogin::Google));
    replies.Add(FacebookLogin, SignedInWith(eKZPLogin::Facebook));
    replies.Add(GuestChangeGoogleLogin, SignedInWith(eKZPLogin::Google));
    replies.Add(GuestChangeFacebookLogin, SignedInWith(eKZPLogin::Facebook));
    replies.Add(DuplicateClubName, OnNameChecked);
    replies.Add(CreateClub, OnClubCreated);
}

} // namespace prxm2
