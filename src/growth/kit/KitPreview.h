#pragma once

#include "club/KitCode.h"
#include "engine/scene/Component.h"

namespace prxm2 {

/// Where the kit popup shows the kit being tried on. Its layout chooses the component that does so.
class KitPreview : public Component {
public:
    /// The slot tells a goalkeeper from an outfield player.
    virtual void ReadyUniform(int uniformID, eUniformPos slot) = 0;
};

} // namespace prxm2
