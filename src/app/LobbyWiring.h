#pragma once

namespace prxm2 {

/// Connects the chat, the friends and the mail to the floors below them: their reply rows, and the links
/// that lower screens call upward.
void ConnectLobby();

} // namespace prxm2
