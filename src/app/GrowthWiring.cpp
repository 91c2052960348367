#include "app/GrowthWiring.h"

#include "growth/combine/CombineReplies.h"
#include "growth/potential/PotentialReplies.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectTraining() {}

/// Potential and combining: their replies. The chat that announces their cards comes later, through
/// ChatBoasts::Connect.
void ConnectPotential() {
    AddPotentialReplies(KZPWebServer::inst().m_replies);
    AddCombineReplies(KZPWebServer::inst().m_replies);
}

void ConnectMarket() {}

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
