#include "engine/draw3d/Mesh.h"

#include <algorithm>

#include "engine/base/DataError.h"
#include "engine/draw/Renderer.h"

namespace engine {

Mesh::Mesh(MeshData data) : m_data(std::move(data)) {
    if (m_data.indices.size() % 3 != 0)
        throw DataError("a mesh's indices must come in threes");
    const auto count = m_data.vertices.size();
    if (std::ranges::any_of(m_data.indices, [&](std::uint32_t index) { return index >= count; }))
        throw DataError("a mesh's index points past its vertices");
}

DeviceMesh& Mesh::On(Renderer& renderer) {
    if (!m_device)
        m_device = renderer.MakeMesh(m_data);
    return *m_device;
}

} // namespace engine
