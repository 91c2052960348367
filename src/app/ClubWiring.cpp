/*
 * Fills in the pointers and callbacks through which the web server, the panels, the tutorial and
 * the squad editor reach the club and the live match. LiveHomeSide stands between the club's pages
 * and the live team, so that those pages depend only on RunningMatch.
 */
#include "app/ClubWiring.h"

#include "club/ClubReplies.h"
#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/tactics/RunningMatch.h"
#include "live/KZPLiveManager.h"
#include "live/squad/KZPLiveSubstitutions.h"
#include "live/teams/KZPLiveTeam.h"
#include "tutorial/KZPCtrlPopupTutorial.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

/// The live match, as the club's pages see it.
class LiveHomeSide final : public RunningMatch {
public:
    bool IsRunning() const override { return KZPLiveManager::inst().m_bIsEnable; }

    void SetHomeTactics(int playerID, const std::string& tactics) override {
        // Iterates by reference, because the list's own pointer is replaced. Empty places are
        // skipped, the first card with the ID ends the search, and an unknown ID changes nothing.
        for (std::shared_ptr<CPlayer>& card : KZPLiveTeam::inst().GetTeamInfo(eTeam::Home).listPlayer) {
            if (card && card->Int(eKZPMSGPlayer::ID) == playerID) {
                // The side may share the record with the club's list, which changes only when the server
                // agrees.
                card = std::make_shared<CPlayer>(*card);
                card->Set(eKZPMSGPlayer::PrivateTactics, tactics);
                return;
            }
        }
    }
};

} // namespace

void ConnectClub() {
    KZPClubManager& club = KZPClubManager::inst();
    KZPWebServer::inst().m_club = &club;
    AddClubReplies(KZPWebServer::inst().m_replies);
    KZPPanelManager::inst().isClubDirty = [] { return KZPClubManager::inst().IsDirty(); };
    // Hands over an address, so the object must live as long as the connection is used.
    RunningMatch::Connect(&RunState<LiveHomeSide>());

    KZPTutorialManager::inst().m_alarm = &club;
    KZPTutorialManager::inst().m_overlays =
        KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupTutorial>(eCtrl::PopupTutorial);
    // The callbacks capture nothing and look up the manager when they are called.
    KZPDataManager::inst().skipTutorialStage = [] { KZPTutorialManager::inst().Skip(); };
    KZPPanelManager::inst().beginTutorial = [](int stage) {
        return KZPTutorialManager::inst().BeginTutorial(static_cast<eTutorialStage>(stage));
    };

    // The editor may not be found, and then its link is left out.
    if (auto* editor = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad))
        editor->m_live = &KZPLiveSubstitutions::inst();
}

} // namespace prxm2
