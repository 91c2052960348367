#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The row of the reply to renaming the club.
void AddClubNameReplies(ReplyTable& replies);

} // namespace prxm2
