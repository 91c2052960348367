#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/draw/Image.h"

namespace engine {

class DeviceMesh;
struct Lighting;
struct MeshData;
struct MeshVertex;

struct Vertex {
    Vec2 position; ///< in pixels from the top left corner
    Vec2 uv;
    Pixel color;
};

/// One end of a line in the 3D world.
struct LineVertex {
    Vec3 position;
    Pixel color;
};

/// An image on the graphics device. It must not outlive its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size GetSize() const = 0;
    virtual void Write(Size corner, const Image& image) = 0;
};

/// One mesh of a renderer's, as it is to be drawn.
struct MeshDraw {
    const DeviceMesh& mesh;
    glm::mat4 toWorld{1}; ///< from the mesh's space, where its bones pose it, to the world
    Color color = kWhite;
    Texture* texture = nullptr; ///< multiplies the colour, repeating; none is plain white
    Vec2 textureScale{1};       ///< the texture is read at uv × scale + offset
    Vec2 textureOffset{0};
    /// For a skinned mesh, each bone's transform in the mesh's space times its inverse bind matrix, in the
    /// order of the skin's bone numbers; those not given stay at rest. Empty draws it all at rest.
    std::span<const glm::mat4> bones;
    /// The vertices with the morphs blended in, one for each of the mesh's; empty for its own.
    std::span<const MeshVertex> morphed;
    bool lit = true;            ///< false shows the colour and texture as they are
    bool transparent = false;   ///< blended over what is there, hiding nothing from what is drawn later
    float cutoff = 0;           ///< fragments whose alpha is below it are dropped, from the shadows too
    float gloss = 0;            ///< 0 to 1, the strength of a soft highlight
    bool receivesShadow = true; ///< darkened where the shadow map hides it from the light
};

/// All that the engine asks of a graphics device.
class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Never the same for two renderers of one run of the program, even one made where another was, so
    /// that what keeps an upload can tell whose it is.
    std::uint64_t Serial() const { return m_serial; }

    /// Its pixels are undefined until written or drawn to.
    virtual std::shared_ptr<Texture> MakeTexture(Size size) = 0;

    /// Draws flat into a texture, or the window when `target` is null, from now on; clears it first when
    /// given a background.
    virtual void Begin(Texture* target, Size size, std::optional<Color> background) = 0;

    /// Blends triangles, three vertices each, over what is there. One draw call. Only after Begin.
    virtual void Draw(const Texture& texture, std::span<const Vertex> triangles) = 0;

    /// Copies a mesh to the device. The result lives no longer than the renderer.
    virtual std::unique_ptr<DeviceMesh> MakeMesh(const MeshData& data) = 0;

    /// Clears the light's depth map and draws only the depth of meshes into it from now on, both their faces,
    /// as the light sees them through `worldToShadow`. The next Begin3D whose lighting casts shadows reads
    /// it.
    virtual void BeginShadows(const glm::mat4& worldToShadow) = 0;

    /// Clears the depth of a texture, or of the window when `target` is null, and its colour too when given
    /// a background, and draws meshes there from now on, seen through `worldToClip` and lit by `lighting`, in
    /// the shadows drawn since BeginShadows when it casts them. Textures that meshes show repeat, and are
    /// blended smoothly where they are seen small.
    virtual void Begin3D(Texture* target, Size size, std::optional<Color> background,
                         const glm::mat4& worldToClip, const Lighting& lighting) = 0;

    /// Draws a mesh of this renderer's, hiding what lies behind it unless it is transparent, and not its
    /// faces that are turned away. One draw call. Only after Begin3D or BeginShadows.
    virtual void DrawMesh(const MeshDraw& draw) = 0;

    /// Draws lines, two vertices each, seen as the last Begin3D sees, in their colours, unlit, over all that
    /// is drawn there, whatever lies before them. One draw call. Only after Begin3D.
    virtual void DrawLines(std::span<const LineVertex> lines) = 0;

    /// What has been drawn since Begin.
    virtual Image Read() = 0;

    /// Waits until the device has done all its work, for timing it.
    virtual void Finish() = 0;

private:
    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> made{0};
        return ++made;
    }

    std::uint64_t m_serial = NextSerial();
};

} // namespace engine
