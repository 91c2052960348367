#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0}; ///< of unit length
    Vec2 uv{0};           ///< from the texture's top left corner
};

/// Triangles over shared vertices, three indices each, wound clockwise as seen from their front.
/// Skin weights and shape deltas will sit beside the vertices as arrays of the same length.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A mesh on the graphics device, drawn by the renderer that made it, which it must not outlive.
class DeviceMesh {
public:
    virtual ~DeviceMesh() = default;
};

/// A mesh that can be made without a graphics device. It is uploaded when first drawn, once, and then drawn
/// as often as wanted, by that renderer only. Share it between the objects that show it.
class Mesh {
public:
    /// Throws DataError when the indices are not whole triangles or point past the vertices.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return m_data; }
    int TriangleCount() const { return static_cast<int>(m_data.indices.size() / 3); }

    DeviceMesh& On(Renderer& renderer);

private:
    MeshData m_data;
    std::unique_ptr<DeviceMesh> m_device;
};

} // namespace engine
