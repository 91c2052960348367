#include "app/ClubWiring.h"

#include "club/ClubReplies.h"
#include "club/KZPClubManager.h"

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
}

} // namespace prxm2
