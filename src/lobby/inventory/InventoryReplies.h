#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The row of combining pieces, which tells the gain once the server has made the items.
void AddInventoryReplies(ReplyTable& replies);

} // namespace prxm2
