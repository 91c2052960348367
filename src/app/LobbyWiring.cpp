#include "app/LobbyWiring.h"

#include "growth/association/ClubCardOpener.h"
#include "lobby/friends/KZPCtrlPopupClubInfo.h"
#include "lobby/friends/KZPPanelFriend.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectChat() {}

void ConnectFriends() {
    AddFriendReplies(KZPWebServer::inst().m_replies);
    ClubCardOpener::Connect([](int type) { KZPCtrlPopupClubInfo::m_iType = type; });
}

void ConnectMail() {}

} // namespace

void ConnectLobby() {
    ConnectChat();
    ConnectFriends();
    ConnectMail();
}

} // namespace prxm2
