#include "live/KZPLiveManager.h"

#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/draw3d/Camera3D.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/model/KZPM3DModel.h"
#include "live/teams/KZPLiveTeam.h"
#include "live/teams/TableTeams.h"

namespace prxm2 {
namespace {

bool Refuse(const std::string& reason) {
    Toasts::Post(reason);
    return false;
}

} // namespace

KZPM3DModel* KZPLiveManager::GetPreviewPlayer(int i) const {
    return i >= 0 && i < std::ssize(mPreviewModel) ? mPreviewModel[static_cast<size_t>(i)].Get() : nullptr;
}

Camera3D* KZPLiveManager::GetPreviewCamera() const {
    Object* body = mRTCamRoot ? mRTCamRoot->FindChild("RTCam_Body") : nullptr;
    return body ? body->Get<Camera3D>() : nullptr;
}

bool KZPLiveManager::BeginLiveMode(eKZPMatchType mode, std::shared_ptr<CClubInfo> club,
                                   const CPlayerList* players) {
    if (!KZPLiveMarshalling::IsAvailable())
        return Refuse(KZPDataManager::GetClientMessage("noMatchEngine"));

    const int opponentID = club->Int(eKZPMSGClubInfo::ID);
    KZPLiveTeam::inst().m_eMatchType = mode;
    MakeHomeTeam();
    MakeAwayTeam(std::move(club), players);
    if (!TransferTeamData())
        return Refuse(KZPDataManager::GetClientMessage("unfitSide"));
    KZPWebServer::inst().RequestMatchStart(mode, opponentID);
    return true;
}

void KZPLiveManager::MakeHomeTeam() {
    const KZPClubManager& club = KZPClubManager::inst();
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    club.CopyClubInfo(*home.cClubInfo);
    home.listPlayer = club.GetSquadPlayerList();
}

void KZPLiveManager::MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players) {
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    sLiveTeam& away = teams.GetTeamInfo(eTeam::Away);
    away.cClubInfo = std::move(club);
    if (teams.m_eMatchType == eKZPMatchType::Arcade)
        away.listPlayer = CreateArcadeTeamByTable(away.cClubInfo->Int(eKZPMSGClubInfo::ID));
    else if (teams.m_eMatchType == eKZPMatchType::AMatch)
        away.listPlayer = CreateAMatchTeam(*away.cClubInfo);
    else
        away.listPlayer = players ? players->rows : Players();
}

bool KZPLiveManager::TransferTeamData() {
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    if (!teams.MakeTeam())
        return false;
    for (const eTeam team : {eTeam::Home, eTeam::Away}) {
        const STRUCT_TEAM& data = teams.GetTeamInfo(team).kData;
        const int side = static_cast<int>(team);
        KZPLiveMarshalling::Interface_SetClubData(side, data.kClub);
        KZPLiveMarshalling::Interface_SetArticlesData(side, data.kTactics);
        for (const KZP_PLAYER& player : data.krgPlayerList)
            KZPLiveMarshalling::Interface_SetPRData(side, player);
    }
    return true;
}

} // namespace prxm2
