#include "app/GrowthWiring.h"

#include "growth/collection/KZPCollectionManager.h"
#include "growth/engrave/EngraveReplies.h"
#include "growth/training/TrainingReplies.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

void ConnectTraining() {
    ReplyTable& replies = KZPWebServer::inst().m_replies;
    AddTrainingReplies(replies);
    AddEngraveReplies(replies);
}

void ConnectPotential() {}

void ConnectMarket() {}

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
