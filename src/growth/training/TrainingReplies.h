#pragma once

#include <string>

#include "net/ReplyTable.h"

namespace prxm2 {

/// The camp chooser names the camp that it starts, so that its reply can say so.
void ExpectTrainingStart(std::string nationName);

/// The rows of starting and calling off a camp, which tell the user only once the server has agreed.
void AddTrainingReplies(ReplyTable& replies);

} // namespace prxm2
