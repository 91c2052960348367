#include "app/ClubWiring.h"
#include "app/MainScene.h"
#include "growth/clubname/ClubNameReplies.h"
#include "lobby/home/KZPPanelHome.h"
#include "lobby/login/LoginReplies.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void ConnectFloors() {
    ConnectClub();
    AddHomeReplies(KZPWebServer::inst().m_replies);
    AddLoginReplies(KZPWebServer::inst().m_replies);
    AddClubNameReplies(KZPWebServer::inst().m_replies);
}

} // namespace prxm2
