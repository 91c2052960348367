#pragma once

#include <string>

#include "engine/base/Color.h"
#include "growth/potential/ChatBoast.h"
#include "net/records/SocialRecords.h"

namespace prxm2 {

/// Sends the boasts of good cards to every channel; what a caller of KZPGlobal::SetChatBoast reaches once the
/// chat is connected. It keeps no state.
ChatBoasts& ChannelBoasts();

namespace KZPGlobal {

/// The line of a chat record as the ticker and the chat window show it, and its colour; "" for a record that
/// the user must not see or that cannot be read. With `isLineEnd` a notice also shows as a notice toast.
/// Nothing a sender writes is ever read as a format.
std::string GetChatString(const CChat& cChat, Color& color, bool isLineEnd);

/// Adds the greeting of a channel to the chat. The name is not shown.
void EnterChannel(const std::string& szChannelName);

} // namespace KZPGlobal
} // namespace prxm2
