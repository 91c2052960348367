#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The row of combining engrave items, whose answer shows in the combine popup while it is open.
void AddEngraveReplies(ReplyTable& replies);

} // namespace prxm2
