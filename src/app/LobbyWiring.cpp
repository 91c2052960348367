#include "app/LobbyWiring.h"

namespace prxm2 {
namespace {

void ConnectChat() {}

void ConnectFriends() {}

void ConnectMail() {}

} // namespace

void ConnectLobby() {
    ConnectChat();
    ConnectFriends();
    ConnectMail();
}

} // namespace prxm2
