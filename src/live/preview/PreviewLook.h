#pragma once

#include "core/tables/PlayerRows.h"

namespace prxm2 {

class GameTables;

/// The 3D look of a licence. A footballer whose name has no look of its own gets a plain one: a medium skin,
/// short dark hair and no morphs, so that he can still be dressed and shown.
const sDataPlayerCustomize& LookOrDefault(const GameTables& tables, int licence);

} // namespace prxm2
