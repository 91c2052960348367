/*
 * Handles the reply to a rename: the popup, if there is one, reports success and closes, and the
 * club data is requested again in either case.
 */
#include "growth/clubname/ClubNameReplies.h"

#include "growth/clubname/KZPCtrlPopupChangeClubName.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void AddClubNameReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::ChangeClubName, [](const Reply&) {
        const KZPCtrlManager& controls = KZPCtrlManager::inst();
        if (auto* popup = controls.FindCtrl<KZPCtrlPopupChangeClubName>(eCtrl::PopupChangeClubName))
            popup->OnSuccessChangeClubName();
        KZPWebServer::inst().RequestMyClubData();
    });
}

} // namespace prxm2
