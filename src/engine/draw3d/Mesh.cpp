#include "engine/draw3d/Mesh.h"

#include <algorithm>

#include "engine/base/DataError.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

void Check(const MeshData& data) {
    if (data.indices.size() % 3 != 0)
        throw DataError("a mesh's indices must come in threes");
    const auto count = data.vertices.size();
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; }))
        throw DataError("a mesh's index points past its vertices");
    if (!data.skin.empty() && data.skin.size() != count)
        throw DataError("a mesh's skin must have one entry a vertex");
    const auto pastLastBone = [](const SkinWeights& skin) {
        return std::ranges::any_of(skin.bones, [](std::uint8_t bone) { return bone >= kMaxBones; });
    };
    if (std::ranges::any_of(data.skin, pastLastBone))
        throw DataError("a mesh's skin names a bone past the last one");
    for (const Morph& morph : data.morphs) {
        if (std::ranges::any_of(morph.deltas, [&](const MorphDelta& delta) { return delta.vertex >= count; }))
            throw DataError("the morph '" + morph.name + "' moves a vertex past the mesh's");
    }
}

} // namespace

Mesh::Mesh(MeshData data) : m_data(std::move(data)) {
    Check(m_data);
    for (const MeshVertex& vertex : m_data.vertices)
        m_radius = std::max(m_radius, glm::length(vertex.position));
}

DeviceMesh& Mesh::On(Renderer& renderer) {
    if (!m_device)
        m_device = renderer.MakeMesh(m_data);
    return *m_device;
}

void ApplyMorphs(const MeshData& data, std::span<const float> weights, std::span<const int> active,
                 std::vector<MeshVertex>& into) {
    into = data.vertices;
    for (const int slot : active) {
        const float weight = weights[static_cast<size_t>(slot)];
        for (const MorphDelta& delta : data.morphs[static_cast<size_t>(slot)].deltas) {
            MeshVertex& vertex = into[delta.vertex];
            vertex.position += delta.position * weight;
            vertex.normal += delta.normal * weight;
        }
    }
}

} // namespace engine
