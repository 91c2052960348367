#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The rows of the mission calls. Lists reach the missions screen only while it is shown, each to the tab
/// that it belongs to; a reward taken asks for its tab's list again.
void AddMissionReplies(ReplyTable& replies);

} // namespace prxm2
