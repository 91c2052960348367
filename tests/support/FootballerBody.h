#pragma once

#include <memory>

#include "engine/anim3d/Skeleton.h"

namespace prxm2 {

/// The footballer's bones as the model stands on them, for tests and figures that pose a plain figure.
std::shared_ptr<const engine::Skeleton> FootballerBody();

} // namespace prxm2
