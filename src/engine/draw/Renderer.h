#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/draw/Image.h"

namespace engine {

class DeviceMesh;
struct Lighting;
struct MeshData;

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

    /// Draws flat into a texture, or the window when `target` is null, from now on; clears it first when
    /// given a background.
    virtual void Begin(Texture* target, Size size, std::optional<Color> background) = 0;

    /// Blends triangles, three vertices each, over what is there. One draw call. Only after Begin.
    virtual void Draw(const Texture& texture, std::span<const Vertex> triangles) = 0;

    /// Copies a mesh to the device. The result lives no longer than the renderer.
    virtual std::unique_ptr<DeviceMesh> MakeMesh(const MeshData& data) = 0;

    /// Clears a texture, or the window when `target` is null, and its depth, and draws meshes there from now
    /// on, seen through `worldToClip` and lit by `lighting`.
    virtual void Begin3D(Texture* target, Size size, Color background, const glm::mat4& worldToClip,
                         const Lighting& lighting) = 0;

    /// Draws a mesh of this renderer's, hiding what lies behind it and its faces that are turned away. Its
    /// colour is `color` times the texture, or `color` alone when that is null. One draw call. Only after
    /// Begin3D.
    virtual void DrawMesh(const DeviceMesh& mesh, const glm::mat4& toWorld, Color color,
                          const Texture* texture) = 0;

    /// What has been drawn since Begin.
    virtual Image Read() = 0;

    /// Waits until the device has done all its work, for timing it.
    virtual void Finish() = 0;
};

} // namespace engine
