#include "app/ClubWiring.h"
#include "app/GrowthWiring.h"
#include "app/LobbyWiring.h"
#include "app/MainScene.h"
#include "growth/clubname/ClubNameReplies.h"
#include "live/KZPLiveManager.h"
#include "live/LiveReplies.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/model/UniformPainter.h"
#include "live/screen/KZPPanelLive.h"
#include "lobby/home/KZPPanelHome.h"
#include "lobby/login/LoginReplies.h"
#include "match/amatch/KZPPanelMatchAMatch.h"
#include "match/arcade/KZPPanelMatchArcade.h"
#include "match/history/KZPPanelRanking.h"
#include "match/league/KZPCtrlPopupNBLeagueResult.h"
#include "match/league/KZPPanelMatchLeague.h"
#include "match/ranking/KZPCtrlPopupWorldRankingResult.h"
#include "match/ranking/KZPPanelMatchRanking.h"
#include "match/result/CurrentMatchFile.h"
#include "match/result/ResultReplies.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/StartReplies.h"
#include "match/tournament/KZPPanelMatchTournament.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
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

/// The road of a match: the start's replies, and auto play ended with a match that does not start.
void ConnectMatchRoad() {
    AddStartReplies(KZPWebServer::inst().m_replies);
    if (auto* live = World::Find<KZPLiveManager>())
        live->links.setAutoEnable = [](bool enable) { KZPCtrlAuto::SetAutoEnable(enable); };
}

/// The end of a match: the result's replies, the live screen's auto play, and Home's offer of a result that
/// the server never acknowledged, which is sent again once.
void ConnectMatchResult() {
    AddResultReplies(KZPWebServer::inst().m_replies);
    const KZPPanelManager& screens = KZPPanelManager::inst();
    if (auto* live = screens.GetPanel<KZPPanelLive>(eKZPPanel::Live))
        live->links.setAutoEnable = [](bool enable) { KZPCtrlAuto::SetAutoEnable(enable); };
    if (auto* home = screens.GetPanel<KZPPanelHome>(eKZPPanel::Home)) {
        home->links.hasStoredMatch = IsExistMatchFile;
        home->links.resendStoredMatch = [] {
            LoadCurrentMatchFile();
            DeleteCurrentMatchFile();
        };
    }
}

/// The world ranking: its replies, and Home's popup of a season that has ended.
void ConnectWorldRanking() {
    AddWorldRankingReplies(KZPWebServer::inst().m_replies);
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home)) {
        home->links.showWorldRankingResult = [](const CWorldRankingNewSeason& season) {
            KZPCtrlManager::inst()
                .GetCtrl<KZPCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult)
                .SetPopup(season, 0);
        };
    }
}

/// The league: its replies, and Home's popup of a season's end.
void ConnectLeague() {
    AddLeagueReplies(KZPWebServer::inst().m_replies);
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home)) {
        home->links.showLeagueResult = [](const CNimbraLeagueNewSeason& season) {
            KZPCtrlManager::inst()
                .GetCtrl<KZPCtrlPopupNBLeagueResult>(eCtrl::PopupNBLeagueResult)
                .SetPopup(season, 0);
        };
    }
}

} // namespace

void ConnectFloors() {
    ConnectBackdrop();
    KitPainter::Connected() = &UniformPainter::Shared();
    ConnectClub();
    ConnectGrowth();
    ConnectLobby();
    AddHomeReplies(KZPWebServer::inst().m_replies);
    AddLoginReplies(KZPWebServer::inst().m_replies);
    AddClubNameReplies(KZPWebServer::inst().m_replies);
    AddLiveReplies(KZPWebServer::inst().m_replies);
    AddArcadeReplies(KZPWebServer::inst().m_replies);
    AddAMatchReplies(KZPWebServer::inst().m_replies);
    AddTournamentReplies(KZPWebServer::inst().m_replies);
    AddHistoryReplies(KZPWebServer::inst().m_replies);
    ConnectMatchRoad();
    ConnectMatchResult();
    ConnectWorldRanking();
    ConnectLeague();
}

} // namespace prxm2
