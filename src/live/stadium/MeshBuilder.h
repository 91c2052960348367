#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/draw3d/Mesh.h"

namespace prxm2 {

/// Gathers flat-shaded triangles into one mesh, so that all the parts of a material draw in one call.
class MeshBuilder {
public:
    /// Wound so that its front faces `normal`, whatever order the corners come in.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec2 uvA = {}, Vec2 uvB = {}, Vec2 uvC = {});

    /// A flat quad through four corners in order round its edge; uvs for the same corners.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uvA = {0, 0}, Vec2 uvB = {1, 0},
              Vec2 uvC = {1, 1}, Vec2 uvD = {0, 1});

    /// The same quad seen from both sides.
    void TwoSidedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal);

    /// A box between two corners, without its bottom.
    void Box(Vec3 low, Vec3 high);

    /// A strip `width` wide on the ground between two points, at height `y`.
    void GroundLine(Vec2 from, Vec2 to, float width, float y);

    /// An arc of a ring on the ground: round `center` at `radius`, between two bearings in degrees.
    void GroundArc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width, float y);
    void GroundDisc(Vec2 center, float radius, float y);

    /// An upright ball of `radius` with few faces: a head seen from afar.
    void Ball(Vec3 center, float radius);

    bool IsEmpty() const { return m_data.indices.empty(); }
    int TriangleCount() const { return static_cast<int>(m_data.indices.size() / 3); }
    std::shared_ptr<Mesh> Build();

private:
    MeshData m_data;
};

} // namespace prxm2
