#include "match/tournament/KZPCtrlPopupTourVS.h"
#include "match/tournament/KZPPanelMatchTournament.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kJoinMission = 100011;

KZPPanelMatchTournament* Tournaments() {
    return KZPPanelManager::inst().GetPanel<KZPPanelMatchTournament>(eKZPPanel::MatchTournament);
}

/// The screen while it is shown, or null.
KZPPanelMatchTournament* ShownTournaments() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelMatchTournament>(eKZPPanel::MatchTournament);
}

} // namespace

void AddTournamentReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(TournamentInfo, [](const Reply& reply) {
        std::shared_ptr<CTournamentInfoList> list = reply.Read<CTournamentInfoList>();
        if (KZPPanelMatchTournament* shown = ShownTournaments())
            return shown->OnSetInfo(*list);
        // Home asks before it switches here, and the switch is made in the next frame: a quick reply waits
        // for it. Any other screen drops it.
        KZPPanelMatchTournament* screen = Tournaments();
        if (screen && KZPPanelManager::inst().IsVaildPanel(eKZPPanel::MatchTournament))
            screen->m_pendingInfo = std::move(list);
    });
    replies.Add(TournamentJoin, [](const Reply&) {
        if (KZPPanelMatchTournament* shown = ShownTournaments())
            shown->OnSuccessJoin(0);
        KZPWebServer& server = KZPWebServer::inst();
        server.RequestMyClubData();
        server.RequestMissionTutorialClear(kJoinMission);
    });
    replies.Add(TournamentMatchResultList, [](const Reply& reply) {
        KZPCtrlManager::inst()
            .GetCtrl<KZPCtrlPopupTourVS>(eCtrl::PopupTourVS)
            .OnSetList(*reply.Read<CTournamentMatchResultList>());
    });
}

} // namespace prxm2
