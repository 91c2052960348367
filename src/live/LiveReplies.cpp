#include "live/LiveReplies.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "net/KZPWebServer.h"
#include "net/records/MatchRecords.h"

namespace prxm2 {
namespace {

void OnFriendlyOpponent(const Reply& reply) {
    const auto players = reply.Read<CPlayerList>();
    KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Friendly, reply.Read<CClubInfo>(), players.get());
}

void OnMatchStarted(const Reply& reply) {
    KZPClubManager::inst().ReplaceMyClub(reply.Read<CClubInfo>());
    if (const auto result = reply.Read<CMatchResultList>()->First())
        KZPWebServer::inst().m_nMatchResultID = result->Int(eKZPMSGMatchResult::ID);
    if (!KZPDataManager::inst().bIsRewardDebug)
        KZPLiveManager::inst().StartAnnouncedMatch();
}

/// BeginLiveMode switched the live cameras on for a match that now does not start.
void OnMatchRefused(const Reply& reply) {
    KZPLiveCameraManager::inst().EnableCamera(false);
    ToastRefusal(reply);
}

} // namespace

void AddLiveReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::FriendlyMatchTeamInfo, OnFriendlyOpponent);
    replies.Add(eKZPMessage::MatchStart, OnMatchStarted, OnMatchRefused);
}

} // namespace prxm2
