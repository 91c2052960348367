#pragma once

#include <memory>
#include <span>

#include "engine/draw/Image.h"

namespace engine {

struct Vertex {
    Vec2 position; ///< in pixels from the top left corner
    Vec2 uv;
    Pixel color;
};

/// An image on the graphics device. It must not outlive its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size GetSize() const = 0;
    virtual void Write(Size corner, const Image& image) = 0;
};

/// All that the engine asks of a graphics device.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Its pixels are undefined until written or drawn to.
    virtual std::shared_ptr<Texture> MakeTexture(Size size) = 0;

    /// Clears a texture, or the window when `target` is null, and draws there from now on.
    virtual void Begin(Texture* target, Size size, Color background) = 0;

    /// Blends triangles, three vertices each, over what is there. One draw call.
    virtual void Draw(const Texture& texture, std::span<const Vertex> triangles) = 0;

    /// What has been drawn since Begin.
    virtual Image Read() = 0;

    /// Waits until the device has done all its work, for timing it.
    virtual void Finish() = 0;
};

} // namespace engine
