#pragma once

#include "engine/draw/Renderer.h"

namespace engine {

class Object;

/// Lets every shown camera film, then draws the canvas into the window.
void DrawCanvas(Renderer& renderer);

/// Draws one subtree so that it fills a texture.
void DrawInto(Renderer& renderer, Texture& target, Object& subject);

/// How many draw calls the last DrawCanvas made.
int LastDrawCalls();

} // namespace engine
