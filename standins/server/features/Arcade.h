#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// Refuses the call unless the opponent is an arcade stage that is open to the club: the first stage always
/// is, and each later one once the stage before it has been won.
void RequireOpenStage(World& world, int clubId, int stageId);

/// A win meets the stage's first mission, which is the win itself, and so opens the next stage.
void WinArcadeStage(World& world, int clubId, int stageId);

} // namespace prxm2::server
