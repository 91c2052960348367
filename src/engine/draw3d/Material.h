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
    /// False shows the colour and texture as they are, whatever the light: a sky, a floodlight's glow, an
    /// overlay.
    bool lit = true;
    /// Blended over the opaque meshes, after them and far to near, without hiding what lies behind it from
    /// the meshes drawn later; it casts no shadow. For nets, blob shadows and glass.
    bool transparent = false;
    float cutoff = 0; ///< texels whose alpha is below it are not drawn, nor cast shadows: hair, net holes
    float gloss = 0;  ///< 0 to 1: how strong a soft highlight the light leaves on it
    /// The texture is read at uv × scale + offset, and repeats: advert boards scroll, grass stripes tile.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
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
    Vec3 eye{0};                ///< where the camera stands in the world, for the highlights of glossy meshes
};

} // namespace engine
