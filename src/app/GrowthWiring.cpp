#include "app/GrowthWiring.h"

#include "club/MailReplies.h"
#include "growth/market/KZPPanelTransferMarket.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectTraining() {}

void ConnectPotential() {}

void ConnectMarket() {
    AddMailReplies(KZPWebServer::inst().m_replies);
    AddMarketReplies(KZPWebServer::inst().m_replies);
}

void ConnectBuildings() {}

void ConnectCollection() {}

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
