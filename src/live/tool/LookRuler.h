#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Builds under `ruler` a measuring pole two metres tall beside the footballer, marked every ten
/// centimetres and longer every half metre, on that layer.
void BuildRuler(Object& ruler, int layer);

} // namespace prxm2
