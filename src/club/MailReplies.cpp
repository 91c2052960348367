/*
 * Routes the server's mail replies to the screen on show and to the club state. A received mail is
 * announced first and then replaces the club, while a deletion asks for the list again, which
 * returns through OnMailList. Refusals also reach the screen, followed by a toast.
 */
#include "club/MailReplies.h"

#include "club/KZPClubManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kWithPlayers = 1;

// Callers must expect null, for the current screen may not be one that shows mail.
MailDisplay* CurrentMailScreen() {
    const KZPPanelManager& screens = KZPPanelManager::inst();
    return screens.GetEnablePanel<MailDisplay>(screens.GetCurPanel());
}

void OnMailList(const Reply& reply) {
    const auto list = reply.Read<CMailList>();
    if (MailDisplay* screen = CurrentMailScreen())
        screen->SetMailList(*list);
}

// The screen hears of the items before the club changes, so that it can tell what arrived.
void TellReceived(const Reply& reply) {
    // A refused reply comes through here as well, so the items are read in a way that allows for
    // refusal.
    const auto items = reply.ReadEvenIfRefused<CReceiveItemList>();
    if (MailDisplay* screen = CurrentMailScreen())
        screen->OnSuccessMail(reply.ResultNumber(), true, *items);
}

void OnReceived(const Reply& reply) {
    TellReceived(reply);
    KZPClubManager& club = KZPClubManager::inst();
    club.ReplaceMyClub(reply.Read<CClubInfo>());
    if (reply.Param() == kWithPlayers)
        club.ReplaceMyPlayerList(reply.Read<CPlayerList>());
}

// Only the mail screen deletes mail.
void TellDeleted(const Reply& reply) {
    auto* screen = KZPPanelManager::inst().GetEnablePanel<MailDisplay>(eKZPPanel::Mail);
    // Being enabled is not enough; the mail screen must also be the current one.
    if (screen && KZPPanelManager::inst().GetCurPanel() == eKZPPanel::Mail)
        screen->OnSuccessMail(reply.ResultNumber(), false, CReceiveItemList());
}

} // namespace

void AddMailReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(MailList, OnMailList);
    replies.Add(ReceiveMail, OnReceived, [](const Reply& reply) {
        TellReceived(reply);
        ToastRefusal(reply);
    });
    replies.Add(
        DeleteMail,
        [](const Reply& reply) {
            TellDeleted(reply);
            KZPWebServer::inst().RequestMailList(0);
        },
        [](const Reply& reply) {
            TellDeleted(reply);
            ToastRefusal(reply);
        });
}

} // namespace prxm2
