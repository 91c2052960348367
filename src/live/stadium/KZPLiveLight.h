// Stand-in until the owner's version lands.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

class KZPLiveLight : public Component {};

} // namespace prxm2
