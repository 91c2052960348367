/*
 * Ties the world-ranking search to its two outcomes. Both handlers end the popup's wait first;
 * success then begins the match from the club and players in the reply, and a refusal goes to
 * ToastRefusal.
 */
#include "match/start/StartReplies.h"

#include "live/KZPLiveManager.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kWorldRankingMission = 100009;

/// Every answer ends the search, a refusal too.
void EndSearch(const Reply& reply) {
    // With no popup found, the reply is still handled in full.
    if (auto* popup = KZPCtrlManager::inst().FindCtrl<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent))
        popup->OnSuccessFindOpponent(reply.ResultNumber());
}

void OnWorldRankingOpponent(const Reply& reply) {
    EndSearch(reply);
    const auto players = reply.Read<CPlayerList>();
    // The local keeps the player list alive while this call uses its raw pointer.
    KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::WorldRanking, reply.Read<CClubInfo>(), players.get());
    KZPWebServer::inst().RequestMissionTutorialClear(kWorldRankingMission);
}

void OnWorldRankingRefused(const Reply& reply) {
    EndSearch(reply);
    ToastRefusal(reply);
}

} // namespace

void AddStartReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::WorldRankingMatchTeamInfo, OnWorldRankingOpponent, OnWorldRankingRefused);
}

} // namespace prxm2
