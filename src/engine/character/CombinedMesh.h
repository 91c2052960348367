#pragma once

#include <memory>
#include <span>

#include "engine/draw/Surface.h"
#include "engine/draw3d/MeshRenderer.h"

namespace engine {

/// Several renderers' meshes drawn as one: the meshes side by side in one mesh, their morphs merged by
/// name, and their textures, each tinted by its material's colour, side by side in one atlas that the
/// vertices' uvs are moved into. Parts that share a texture and a colour share a place in the atlas.
struct CombinedMesh {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Surface> atlas;
};

/// Null mesh and atlas for no parts. A part without a texture, or with one that a camera films into, counts
/// as plain white; uvs outside 0 to 1 are clamped, since an atlas cannot repeat.
CombinedMesh Combine(std::span<const MeshRenderer* const> parts);

} // namespace engine
