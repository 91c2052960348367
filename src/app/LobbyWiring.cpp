#include "app/LobbyWiring.h"

#include "growth/association/ClubCardOpener.h"
#include "growth/potential/ChatBoast.h"
#include "lobby/chat/ChatLines.h"
#include "lobby/chat/ChatReplies.h"
#include "lobby/chat/KZPCtrlChatEmoticon.h"
#include "lobby/events/EventReplies.h"
#include "lobby/events/KZPCtrlPopupEvent.h"
#include "lobby/friends/KZPCtrlPopupClubInfo.h"
#include "lobby/friends/KZPPanelFriend.h"
#include "lobby/home/KZPPanelHome.h"
#include "lobby/inventory/InventoryReplies.h"
#include "lobby/mail/KZPPanelMail.h"
#include "lobby/missions/MissionReplies.h"
#include "lobby/reveals/KZPCtrlPopupCardGet.h"
#include "lobby/reveals/KZPCtrlPopupEventBox.h"
#include "lobby/shop/ShopReplies.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// The ticker's poll, and the boasts of combining, breakthroughs and reveals, which go to every channel.
void ConnectChat() {
    AddChatReplies(KZPWebServer::inst().m_replies);
    ChatBoasts::Connect(&ChannelBoasts());
}

/// The emoticons that every label draws, in the chat window and the ticker alike.
void ConnectChatWindow() {
    RegisterEmoticons();
}

void ConnectFriends() {
    AddFriendReplies(KZPWebServer::inst().m_replies);
    ClubCardOpener::Connect([](int type) { KZPCtrlPopupClubInfo::m_iType = type; });
}

/// The mail screen's receipts open the card reveal and the box opening.
void ConnectMail() {
    auto* mail = KZPPanelManager::inst().GetPanel<KZPPanelMail>(eKZPPanel::Mail);
    if (!mail)
        return;
    mail->links.openCardReveal = [](std::shared_ptr<CPlayerList> cards, bool bExchange) {
        KZPCtrlManager::inst()
            .GetCtrl<KZPCtrlPopupCardGet>(eCtrl::PopupCardGet)
            .SetPopup(std::move(cards), bExchange);
    };
    mail->links.openRewardBox = [](const CReceiveItemList& items) {
        KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEventBox>(eCtrl::PopupEventBox3D).SetPopup(items);
    };
}

/// The shop's replies.
void ConnectShop() {
    AddShopReplies(KZPWebServer::inst().m_replies);
}

/// The inventory's replies: piece combining.
void ConnectInventory() {
    AddInventoryReplies(KZPWebServer::inst().m_replies);
}

/// The event window's replies, and Home's menu badge of the events.
void ConnectEvents() {
    AddEventReplies(KZPWebServer::inst().m_replies);
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home);
        home && home->m_ctrlContext)
        home->m_ctrlContext->hasEventProgress = [] { return KZPCtrlPopupEvent::mProgress; };
}

/// The missions' replies.
void ConnectMissions() {
    AddMissionReplies(KZPWebServer::inst().m_replies);
}

} // namespace

void ConnectLobby() {
    ConnectChat();
    ConnectChatWindow();
    ConnectFriends();
    ConnectMail();
    ConnectShop();
    ConnectInventory();
    ConnectEvents();
    ConnectMissions();
}

} // namespace prxm2
