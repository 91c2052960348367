#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The replies of the road to a match: the world-ranking search.
void AddStartReplies(ReplyTable& replies);

} // namespace prxm2
