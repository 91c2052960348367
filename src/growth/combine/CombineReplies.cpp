#include "growth/combine/CombineReplies.h"

#include "club/player/KZPCtrlPopupPlayer.h"
#include "growth/potential/ChatBoast.h"
#include "net/KZPWebServer.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {
namespace {

constexpr int kCombineMission = 100002;

/// The resulting card comes first. A Param of 0 says that the grade did not rise, and then none is boasted.
void OnCombine(const Reply& reply) {
    using enum eKZPMSGPlayer;
    if (const std::shared_ptr<CPlayer> card = reply.Read<CPlayerList>()->First()) {
        KZPCtrlPopupPlayer::SetTargetID(card->Int(ID));
        KZPGlobal::SetChatBoast(eKZPChatType::Boast1, card->Int(License),
                                reply.Param() != 0 ? card->Int(Grade) : 0, card->Int(Potential));
    }
    KZPWebServer& server = KZPWebServer::inst();
    server.RequestMyClubData();
    server.RequestMissionTutorialClear(kCombineMission);
}

} // namespace

void AddCombineReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::Combine, OnCombine);
}

} // namespace prxm2
