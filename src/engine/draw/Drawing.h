#pragma once

#include "engine/draw/Renderer.h"

namespace engine {

class Object;

/// Lets every shown 3D camera draw the world and every shown camera film, then draws the canvas into the
/// window, over the world.
void DrawCanvas(Renderer& renderer);

/// Draws one subtree so that it fills a texture.
void DrawInto(Renderer& renderer, Texture& target, Object& subject);

/// How many draw calls the last DrawCanvas made, the 3D world's included.
int LastDrawCalls();

} // namespace engine
