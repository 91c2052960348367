/*
 * Handles the reply to a potential breakthrough: it hands the returned card to the chat boast,
 * then asks for the inventory and the club again and reports the mission.
 */
#include "growth/potential/PotentialReplies.h"

#include "growth/potential/ChatBoast.h"
#include "net/KZPWebServer.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {
namespace {

constexpr int kAllItems = 0;
constexpr int kBreakthroughMission = 100004;

/// The card comes back first. A reply without it still has the club read again.
void OnBreakthrough(const Reply& reply) {
    using enum eKZPMSGPlayer;
    // A null list is not read, and a null card from it counts the same: only the boast is skipped.
    const bool hasCards = reply[CPlayerList::szIndex].kind != ReplyValue::Kind::Null;
    if (const std::shared_ptr<CPlayer> card = hasCards ? reply.Read<CPlayerList>()->First() : nullptr)
        KZPGlobal::SetChatBoast(eKZPChatType::Boast2, card->Int(License), card->Int(Grade),
                                card->Int(Potential));
    KZPWebServer& server = KZPWebServer::inst();
    server.RequestInventoryItemList(kAllItems);
    server.RequestMyClubData();
    server.RequestMissionTutorialClear(kBreakthroughMission);
}

} // namespace

void AddPotentialReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::PotentialBreakthrough, OnBreakthrough);
}

} // namespace prxm2
