#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The rows of the replies to signing in and to founding a club.
void AddLoginReplies(ReplyTable& replies);

} // namespace prxm2
