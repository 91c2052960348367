#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The event window's replies, which reach it only while it exists.
void AddEventReplies(ReplyTable& replies);

} // namespace prxm2
