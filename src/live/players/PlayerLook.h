#pragma once

#include "core/tables/PlayerRows.h"

namespace prxm2 {

/// The 3D look of a licence's footballer. One whose name has no row in the look table, or a licence the
/// player table lacks, gets the plain default look: first skin, white tints, no hair, no morphs.
sDataPlayerCustomize LookOf(int licence);

} // namespace prxm2
