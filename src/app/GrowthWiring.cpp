#include "app/GrowthWiring.h"

#include "club/MailReplies.h"
#include "growth/collection/KZPCollectionManager.h"
#include "growth/combine/CombineReplies.h"
#include "growth/engrave/EngraveReplies.h"
#include "growth/market/KZPPanelTransferMarket.h"
#include "growth/potential/PotentialReplies.h"
#include "growth/training/TrainingReplies.h"
#include "lobby/home/KZPPanelHome.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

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

/// The collection's one manager follows each new player list, and tells Home whether a card can be
/// registered.
void ConnectCollection() {
    AddCollectionReplies(KZPWebServer::inst().m_replies);
    KZPClubManager::inst().m_collection = &KZPCollectionManager::inst();
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home)) {
        home->links.checkCollection = [] { return KZPCollectionManager::inst().CheckCurrentEnable(); };
        home->links.canRegisterCollection = [] { return KZPCollectionManager::m_bRegisterable; };
    }
}

} // namespace

void ConnectGrowth() {
    ConnectTraining();
    ConnectPotential();
    ConnectMarket();
    ConnectCollection();
}

} // namespace prxm2
