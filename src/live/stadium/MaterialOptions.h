#pragma once

#include "core/Prelude.h"
#include "engine/draw3d/Material.h"

namespace prxm2 {

/// Settings of a material that older renderers lack: they are set where the renderer has them, and
/// otherwise the material draws as it did.
template <typename M = Material>
void SetUnlit(M& material) {
    if constexpr (requires { material.lit; })
        material.lit = false;
}

template <typename M = Material>
void SetTransparent(M& material) {
    if constexpr (requires { material.transparent; })
        material.transparent = true;
}

template <typename M = Material>
void SetTextureOffset(M& material, Vec2 offset) {
    if constexpr (requires { material.textureOffset; })
        material.textureOffset = offset;
}

template <typename M = Material>
void SetGloss(M& material, float gloss) {
    if constexpr (requires { material.gloss; })
        material.gloss = gloss;
}

/// Whether glows and other see-through faces can be drawn as such.
template <typename M = Material>
constexpr bool CanBlend() {
    return requires(M material) { material.transparent; };
}

} // namespace prxm2
