#include "growth/clubname/ClubNameReplies.h"

#include "growth/clubname/KZPCtrlPopupChangeClubName.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void AddClubNameReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::ChangeClubName, [](const Reply&) {
        KZPCtrlManager::inst()
            .GetCtrl<KZPCtrlPopupChangeClubName>(eCtrl::PopupChangeClubName)
            .OnSuccessChangeClubName();
        KZPWebServer::inst().RequestMyClubData();
    });
}

} // namespace prxm2
