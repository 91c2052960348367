#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

/// The most bones that one skinned mesh may hang on.
constexpr int kMaxBones = 64;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0}; ///< of unit length
    Vec2 uv{0};           ///< from the texture's top left corner
};

/// The bones that move one vertex, and how much each does. Unused places have a weight of 0; the weights of
/// a skinned vertex add up to 1. A vertex whose weights are all 0 stays at rest.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    glm::vec4 weights{0};
};

/// How far one vertex moves, and its normal turns, when its morph has a weight of 1.
struct MorphDelta {
    std::uint32_t vertex = 0;
    Vec3 position{0};
    Vec3 normal{0};
};

/// A shape that the mesh can blend towards. It names the few vertices it moves.
struct Morph {
    std::string name;
    std::vector<MorphDelta> deltas;
};

/// Triangles over shared vertices, three indices each, wound clockwise as seen from their front.
/// `skin` is empty for a rigid mesh, or holds one entry a vertex.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;
    std::vector<Morph> morphs;
};

/// A mesh on the graphics device, drawn by the renderer that made it, which it must not outlive.
class DeviceMesh {
public:
    virtual ~DeviceMesh() = default;
};

/// A mesh that can be made without a graphics device. It is uploaded when first drawn, once, and then drawn
/// as often as wanted; a renderer other than the one it was uploaded to last uploads it again. Share it
/// between the objects that show it.
class Mesh {
public:
    /// Throws DataError when the indices are not whole triangles or point past the vertices, when the skin
    /// is not one entry a vertex or names a bone from kMaxBones on, or when a morph moves a vertex that is
    /// not there. A skinned vertex whose weights do not add up to more than 0, or are not all numbers, is
    /// kept at rest: its weights become 0.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return m_data; }
    int TriangleCount() const { return static_cast<int>(m_data.indices.size() / 3); }
    int MorphCount() const { return static_cast<int>(m_data.morphs.size()); }
    bool Skinned() const { return !m_data.skin.empty(); }

    /// The distance from the object's origin to its farthest vertex, at rest.
    float Radius() const { return m_radius; }

    /// The farthest that a morph at a weight of 1 moves a vertex.
    float MorphReach(int slot) const { return m_morphReach[static_cast<size_t>(slot)]; }

    /// Never the same for two meshes of one run of the program, even one made where another was.
    std::uint64_t Serial() const { return m_serial; }

    DeviceMesh& On(Renderer& renderer);

private:
    MeshData m_data;
    float m_radius = 0;
    std::vector<float> m_morphReach;
    std::uint64_t m_serial;
    std::unique_ptr<DeviceMesh> m_device;
    std::uint64_t m_uploadedTo = 0; ///< the renderer's serial
};

/// Blends the weighted morphs into a copy of the mesh's vertices. `weights` holds one a morph, and only the
/// morphs in `active` are read, so a mesh of hundreds of morphs costs only the few in use.
void ApplyMorphs(const MeshData& data, std::span<const float> weights, std::span<const int> active,
                 std::vector<MeshVertex>& into);

} // namespace engine
