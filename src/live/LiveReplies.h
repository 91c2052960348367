#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The replies that open a match: a friendly's opponent, and the server's opening of the match.
void AddLiveReplies(ReplyTable& replies);

} // namespace prxm2
