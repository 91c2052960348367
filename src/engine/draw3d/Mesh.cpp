/*
 * Checks a mesh's data, measures how far its vertices and morphs reach, and uploads it when a
 * renderer asks for it. ApplyMorphs blends morphs on the processor and tests no index itself, so
 * it relies on data that has passed the checks of a Mesh.
 */
#include "engine/draw3d/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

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

/// Weights that would take a vertex to the origin, or to nowhere, leave it at rest instead.
void KeepUnweightedAtRest(std::vector<SkinWeights>& skin) {
    for (SkinWeights& each : skin) {
        const glm::vec4& weights = each.weights;
        const float total = weights.x + weights.y + weights.z + weights.w;
        // NaN fails every comparison, so the negated test catches it along with 0 and less;
        // infinity needs the second test.
        if (!(total > 0) || !std::isfinite(total))
            each.weights = glm::vec4(0);
    }
}

std::uint64_t NextSerial() {
    // Counts from 1, so that 0 can stand for no mesh at all, as it does in MeshRenderer. Atomic,
    // so that meshes made on different threads get different numbers.
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

} // namespace

Mesh::Mesh(MeshData data) : m_data(std::move(data)), m_serial(NextSerial()) {
    Check(m_data);
    KeepUnweightedAtRest(m_data.skin);
    for (const MeshVertex& vertex : m_data.vertices)
        m_radius = std::max(m_radius, glm::length(vertex.position));
    for (const Morph& morph : m_data.morphs) {
        float reach = 0;
        for (const MorphDelta& delta : morph.deltas)
            reach = std::max(reach, glm::length(delta.position));
        m_morphReach.push_back(reach);
    }
}

DeviceMesh& Mesh::On(Renderer& renderer) {
    // The old upload is its renderer's, which deleted what it held on the device when it went.
    if (!m_device || m_uploadedTo != renderer.Serial()) {
        // Only one upload is kept, so two renderers that take turns with a mesh upload it at every
        // change.
        m_device = renderer.MakeMesh(m_data);
        m_uploadedTo = renderer.Serial();
    }
    return *m_device;
}

void ApplyMorphs(const MeshData& data, std::span<const float> weights, std::span<const int> active,
                 std::vector<MeshVertex>& into) {
    // Starts from the vertices at rest each time, or the morphs of earlier blends would pile up.
    into = data.vertices;
    for (const int slot : active) {
        const float weight = weights[static_cast<size_t>(slot)];
        for (const MorphDelta& delta : data.morphs[static_cast<size_t>(slot)].deltas) {
            MeshVertex& vertex = into[delta.vertex];
            // Morphs add up: a move of 2 at a weight of 0.5 shifts the vertex by 1, on top of what
            // other slots did.
            vertex.position += delta.position * weight;
            vertex.normal += delta.normal * weight;
        }
    }
}

} // namespace engine
