#include "app/ClubWiring.h"

#include "club/ClubReplies.h"
#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "live/squad/KZPLiveSubstitutions.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void ConnectClub() {
    KZPClubManager& club = KZPClubManager::inst();
    KZPWebServer::inst().m_club = &club;
    AddClubReplies(KZPWebServer::inst().m_replies);
    KZPPanelManager::inst().isClubDirty = [] { return KZPClubManager::inst().IsDirty(); };

    KZPTutorialManager::inst().m_alarm = &club;
    KZPDataManager::inst().skipTutorialStage = [] { KZPTutorialManager::inst().Skip(); };
    KZPPanelManager::inst().beginTutorial = [](int stage) {
        return KZPTutorialManager::inst().BeginTutorial(static_cast<eTutorialStage>(stage));
    };

    if (auto* editor = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad))
        editor->m_live = &KZPLiveSubstitutions::inst();
}

} // namespace prxm2
