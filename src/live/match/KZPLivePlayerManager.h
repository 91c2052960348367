#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

/// Marks the parent of the live players in the scene. It does nothing of its own.
class KZPLivePlayerManager : public Component {};

} // namespace prxm2
