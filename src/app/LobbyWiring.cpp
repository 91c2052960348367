#include "app/LobbyWiring.h"

namespace prxm2 {
namespace {

void ConnectChat() {}

void ConnectFriends() {}

// The mail screen opens the card reveal and the reward box through `KZPPanelMail::links`, which are connected
// here once those popups exist; until then the screen tells what arrived in a toast.
void ConnectMail() {}

} // namespace

void ConnectLobby() {
    ConnectChat();
    ConnectFriends();
    ConnectMail();
}

} // namespace prxm2
