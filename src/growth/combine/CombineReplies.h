#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The row of a card combine's reply: the player popup goes on with the card that came out of it.
void AddCombineReplies(ReplyTable& replies);

} // namespace prxm2
