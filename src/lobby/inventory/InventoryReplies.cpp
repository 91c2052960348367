/*
 * Registers what follows the server's answer to a piece combine. A success asks for the changed
 * items and club data again and tells the gain, while a refusal drops the pending count and shows
 * a toast.
 */
#include "lobby/inventory/InventoryReplies.h"

#include "lobby/inventory/KZPPanelInventory.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

constexpr int kAllItems = 0;
constexpr int kEngravingPieceMission = 100012;

void OnPieceCombine(const Reply& reply) {
    KZPWebServer& server = KZPWebServer::inst();
    server.RequestInventoryItemList(kAllItems);
    server.RequestMyClubData();
    if (reply.Param() == KZPPanelInventory::kEngravingPiece)
        server.RequestMissionTutorialClear(kEngravingPieceMission);
    // std::exchange hands over the count and leaves 0, so one request is told once.
    KZPPanelInventory::OnPieceCombined(reply.Param(), std::exchange(KZPPanelInventory::PendingCombine(), 0));
}

} // namespace

void AddInventoryReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::InventoryPieceCombine, OnPieceCombine, [](const Reply& reply) {
        KZPPanelInventory::PendingCombine() = 0;
        ToastRefusal(reply);
    });
}

} // namespace prxm2
