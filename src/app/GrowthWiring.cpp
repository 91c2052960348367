#include "app/GrowthWiring.h"

#include "growth/collection/KZPCollectionManager.h"
#include "lobby/home/KZPPanelHome.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

void ConnectTraining() {}

void ConnectPotential() {}

void ConnectMarket() {}

void ConnectBuildings() {}

/// The collection's one manager follows each new player list, and Home's check asks it.
void ConnectCollection() {
    AddCollectionReplies(KZPWebServer::inst().m_replies);
    KZPCollectionManager& collections = KZPCollectionManager::inst();
    KZPClubManager::inst().m_collection = &collections;
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home)) {
        home->links.checkCollection = [] { return KZPCollectionManager::inst().CheckCurrentEnable(); };
        home->links.canRegisterCollection = [] { return KZPCollectionManager::m_bRegisterable; };
    }
}

void ConnectAssociation() {}

} // namespace

void ConnectGrowth() {
    ConnectTraining();
    ConnectPotential();
    ConnectMarket();
    ConnectBuildings();
    ConnectCollection();
    ConnectAssociation();
}

} // namespace prxm2
