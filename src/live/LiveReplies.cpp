#include "live/LiveReplies.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "net/KZPWebServer.h"
#include "net/records/MatchRecords.h"

namespace prxm2 {
namespace {

void OnFriendlyOpponent(const Reply& reply) {
    const auto players = reply.Read<CPlayerList>();
    KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Friendly, reply.Read<CClubInfo>(), players.get());
}

/// A reply whose records fail to build ends here before the match is opened, and the live manager then
/// abandons it as one that was never answered.
void OnMatchStarted(const Reply& reply) {
    // Without a row of its own this match must not close the previous one's result.
    KZPWebServer::inst().m_nMatchResultID = -1;
    KZPClubManager::inst().ReplaceMyClub(reply.Read<CClubInfo>());
    if (const auto result = reply.Read<CMatchResultList>()->First())
        KZPWebServer::inst().m_nMatchResultID = result->Int(eKZPMSGMatchResult::ID);
    if (!KZPDataManager::inst().bIsRewardDebug)
        KZPLiveManager::inst().StartAnnouncedMatch();
    KZPLiveManager::inst().OnMatchStartAnswered();
}

void OnMatchRefused(const Reply& reply) {
    KZPLiveManager::inst().AbandonAnnouncedMatch();
    ToastRefusal(reply);
}

} // namespace

void AddLiveReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::FriendlyMatchTeamInfo, OnFriendlyOpponent);
    replies.Add(eKZPMessage::MatchStart, OnMatchStarted, OnMatchRefused);
}

} // namespace prxm2
