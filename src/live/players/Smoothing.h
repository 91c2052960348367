#pragma once

#include "engine/draw3d/Space.h"

namespace prxm2 {

/// The engine writes facings as x, y, z, w. All zeros, as before its first step, is no turn.
inline engine::Quat FromEngine(glm::vec4 xyzw) {
    return engine::space::Normalized(engine::Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
}

} // namespace prxm2
