#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Widens its camera on screens taller than 16:9, so the pitch keeps its width.
class KZPLive2DRatio : public Component {
public:
    void OnStart() override;
};

} // namespace prxm2
