#include "match/result/ResultReplies.h"

#include "club/KZPClubManager.h"
#include "match/result/KZPCtrlPopupLiveResult.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

/// The result popup while it is shown: a reply that comes after it closed is not passed to it.
KZPCtrlPopupLiveResult* ShownResult() {
    auto* popup = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupLiveResult>(eCtrl::PopupLiveResult);
    return popup && popup->IsShown() ? popup : nullptr;
}

void OnMatchResult(const Reply& reply) {
    // Param 1 answers a result that the server had closed already: the club is as it was.
    if (reply.Param() == 0) {
        KZPClubManager& club = KZPClubManager::inst();
        club.ReplaceMyClub(reply.Read<CClubInfo>());
        club.ReplaceMyPlayerList(reply.Read<CPlayerList>());
    }
    if (KZPCtrlPopupLiveResult* popup = ShownResult())
        popup->OnReceiveMatchResult();
}

void OnMatchReward(const Reply& reply) {
    const auto reward = reply.Read<CMatchReward>();
    if (KZPCtrlPopupLiveResult* popup = ShownResult())
        popup->OnSeccessReceiveItem(*reward);
}

} // namespace

void AddResultReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::MatchResult, OnMatchResult);
    replies.Add(eKZPMessage::MatchReward, OnMatchReward);
}

} // namespace prxm2
