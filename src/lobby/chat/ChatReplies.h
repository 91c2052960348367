#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// ChatList: the newest line of a channel, or the lines after one. SendChat and ChatBlock are plain rows.
void AddChatReplies(ReplyTable& replies);

} // namespace prxm2
