#include "app/ClubWiring.h"
#include "app/MainScene.h"
#include "growth/clubname/ClubNameReplies.h"
#include "live/LiveReplies.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/model/UniformPainter.h"
#include "lobby/home/KZPPanelHome.h"
#include "lobby/login/LoginReplies.h"
#include "match/amatch/KZPPanelMatchAMatch.h"
#include "match/arcade/KZPPanelMatchArcade.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// The menus lie over the stadium, which the backdrop camera films along each screen's move; the flat
/// picture stays only for scenes without the stadium.
void ConnectBackdrop() {
    KZPLiveCameraManager* cameras = World::Find<KZPLiveCameraManager>();
    if (!cameras)
        return;
    KZPPanelManager::inst().setTweenCamera = [](eTweenCameraworks move) {
        KZPLiveCameraManager::inst().SetBackdrop(move);
    };
    if (Object* flat = KZPPanelManager::inst().GetObject().Parent()->FindChild("backdrop"))
        flat->Hide();
    cameras->SetBackdrop(eTweenCameraworks::Init);
}

} // namespace

void ConnectFloors() {
    ConnectBackdrop();
    KitPainter::Connected() = &UniformPainter::Shared();
    ConnectClub();
    AddHomeReplies(KZPWebServer::inst().m_replies);
    AddLoginReplies(KZPWebServer::inst().m_replies);
    AddClubNameReplies(KZPWebServer::inst().m_replies);
    AddLiveReplies(KZPWebServer::inst().m_replies);
    AddArcadeReplies(KZPWebServer::inst().m_replies);
    AddAMatchReplies(KZPWebServer::inst().m_replies);
}

} // namespace prxm2
