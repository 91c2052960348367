#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// ChatList: the newest line of a channel, or the lines after one. ChatBlock: the moderator's block, toasted
/// once the server has carried it out. SendChat is a plain row.
void AddChatReplies(ReplyTable& replies);

} // namespace prxm2
