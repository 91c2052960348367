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
#include "net/KZPWebServer.h"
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

// The mail screen opens the card reveal and the reward box through `KZPPanelMail::links`, which are connected
// here once those popups exist; until then the screen tells what arrived in a toast.
void ConnectMail() {}

/// The shop's replies, and its rewarded adverts.
void ConnectShop() {}

/// The inventory's replies, and the reveals of cards and reward boxes.
void ConnectInventory() {}

/// The event window's replies, and Home's menu badge of the events.
void ConnectEvents() {
    AddEventReplies(KZPWebServer::inst().m_replies);
    if (auto* home = KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home);
        home && home->m_ctrlContext)
        home->m_ctrlContext->hasEventProgress = [] { return KZPCtrlPopupEvent::mProgress; };
}

/// The missions' replies.
void ConnectMissions() {}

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
