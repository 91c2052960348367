#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The row of a potential breakthrough's reply. Feeding, distributing and resetting have plain rows.
void AddPotentialReplies(ReplyTable& replies);

} // namespace prxm2
