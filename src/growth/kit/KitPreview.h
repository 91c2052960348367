#pragma once

#include "club/KitCode.h"

namespace prxm2 {

/// Where the kit popup shows the kit being tried on: the live floor's 3D preview implements it, on the object
/// that the popup keeps as `m_ctrlPreview`.
class KitPreview {
public:
    virtual ~KitPreview() = default;

    /// Shows the kit on the club's main player. The slot tells a goalkeeper from an outfield player.
    virtual void ReadyUniform(int uniformID, eUniformPos slot) = 0;
};

} // namespace prxm2
