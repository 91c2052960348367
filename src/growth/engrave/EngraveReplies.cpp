/*
 * Handles the server's answer to a combine: it asks for the inventory and the club data again,
 * then passes the made item to the combine popup.
 */
#include "growth/engrave/EngraveReplies.h"

#include "growth/engrave/KZPCtrlPopupEngraveCombine.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kAllItems = 0;

} // namespace

void AddEngraveReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::InventoryCombine, [](const Reply& reply) {
        KZPWebServer& server = KZPWebServer::inst();
        server.RequestInventoryItemList(kAllItems);
        server.RequestMyClubData();
        // The kind is the last digit, the value the rest.
        auto* popup = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupEngraveCombine>(eCtrl::PopupEngreveCombine);
        // The requests above go out even when the popup is closed. A parameter of 32 means kind 2
        // and value 3.
        if (popup && popup->GetObject().IsShown())
            popup->OnEngraveCombineResult(reply.Param() % 10, reply.Param() / 10);
    });
}

} // namespace prxm2
