/*
 * Plays the emblem intro and its exit as two routines that the pre-match screen awaits, one before
 * and one after it prepares the live match. In between, the popup stays up with its marker
 * showing.
 */
#include "match/start/KZPCtrlPopupMatchReady.h"

#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/teams/KZPLiveTeam.h"

namespace prxm2 {

Routine KZPCtrlPopupMatchReady::OnStartMatchReady() {
    Show();
    // An earlier run may have been cut off with the marker still on, so it is hidden again here.
    m_trmPrepare->Hide();
    KZPLiveCameraManager::inst().SetTweenCamera(eTweenCameraworks::Squad);
    for (const eTeam team : {eTeam::Home, eTeam::Away}) {
        const CClubInfo& club = *KZPLiveTeam::inst().GetTeamInfo(team).cClubInfo;
        m_ctrlEmblem[Index(team)]->SetEmblem(club, Index(eKZPMSGClubInfo::Emblem));
        m_sprTeamColor[Index(team)]->color = Utils::HexToColor(club.Text(eKZPMSGClubInfo::EmblemParam1));
    }
    KZPGlobal::PlayUIAnim(*m_animStart, "Scene_MatchReadyStart");
    // The clip has to be started first; with nothing playing, this wait would end immediately.
    co_await Until([this] { return !m_animStart->IsPlaying(); });
    m_trmPrepare->Show();
}

Routine KZPCtrlPopupMatchReady::OnEndMatchReady() {
    KZPGlobal::PlayUIAnim(*m_animStart, "Scene_MatchReadyEnd");
    co_await Until([this] { return !m_animStart->IsPlaying(); });
    Hide();
    m_trmPrepare->Hide();
}

ENGINE_COMPONENT(KZPCtrlPopupMatchReady, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_sprTeamColor, m_trmPrepare, m_animStart);
}

} // namespace prxm2
