#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The rows of the result's calls: the result itself, which brings the club back, and the reward.
void AddResultReplies(ReplyTable& replies);

} // namespace prxm2
