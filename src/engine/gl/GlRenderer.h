#pragma once

#include <memory>

#include "engine/draw/Renderer.h"

namespace engine {

/// Draws with the OpenGL ES 3 context that is current, which must outlive it. Null when the shaders fail.
std::unique_ptr<Renderer> MakeGlRenderer();

} // namespace engine
