#include "app/GrowthWiring.h"

#include "club/MailReplies.h"
#include "growth/collection/KZPCollectionManager.h"
#include "growth/combine/CombineReplies.h"
#include "growth/engrave/EngraveReplies.h"
#include "growth/market/KZPPanelTransferMarket.h"
#include "growth/potential/PotentialReplies.h"
#include "growth/training/TrainingReplies.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectTraining() {
    ReplyTable& replies = KZPWebServer::inst().m_replies;
    AddTrainingReplies(replies);
    AddEngraveReplies(replies);
}

/// Potential and combining: their replies. The chat that announces their cards comes later, through
/// ChatBoasts::Connect.
void ConnectPotential() {
    AddPotentialReplies(KZPWebServer::inst().m_replies);
    AddCombineReplies(KZPWebServer::inst().m_replies);
}

void ConnectMarket() {
    AddMailReplies(KZPWebServer::inst().m_replies);
    AddMarketReplies(KZPWebServer::inst().m_replies);
}

void ConnectBuildings() {}

/// The collection's one manager follows each new player list.
void ConnectCollection() {
    AddCollectionReplies(KZPWebServer::inst().m_replies);
    KZPClubManager::inst().m_collection = &KZPCollectionManager::inst();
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
