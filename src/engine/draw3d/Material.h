#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/draw/Surface.h"

namespace engine {

/// How a mesh's surface looks. Each object holds its own, so changing one model's colours never changes
/// another's; the texture itself is shared.
struct Material {
    Color baseColor = kWhite;
    std::shared_ptr<Surface> texture; ///< multiplies the base colour; none is plain white
};

/// The one directional light of a picture, and the light that comes from everywhere.
struct Lighting {
    Vec3 towardsLight{0, 1, 0}; ///< of unit length, in the world
    Color light = kWhite;
    Color ambient{0.35f, 0.35f, 0.35f, 1};
    /// Whether the light casts shadows: then every camera first draws the depth of its casters as the light
    /// sees them, through `worldToShadow`, and what lies behind them gets only the ambient light.
    bool shadows = false;
    glm::mat4 worldToShadow{1}; ///< from the world to the light's clip space, when it casts shadows
};

} // namespace engine
