/*
 * Breaks simple shapes down into flat triangles and gathers them in m_data. Each shape ends in
 * Triangle, the one place that settles the winding and appends vertices and indices. Callers may
 * therefore give corners in either direction round a face, but the normal must not be zero and
 * must point to the side to be seen. Build moves the gathered data into a mesh and leaves the
 * builder empty, ready for other shapes.
 */
#include "live/stadium/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace prxm2 {
namespace {

/// Ground points are given as (x, z).
Vec3 OnGround(Vec2 point, float y) {
    return {point.x, y, point.y};
}

// 0 degrees gives (1, 0) and 90 gives (0, 1), which OnGround lays along +x and +z.
Vec2 Bearing(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    // A face is wound clockwise for its viewer when (b - a) x (c - a) points at him.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) {
        // With a at the origin, b = (1, 0, 0), c = (0, 0, 1) and an upward normal, the cross
        // product is (0, -1, 0), so b and c change places. Their uvs go with them, or the picture
        // would be skewed.
        std::swap(b, c);
        std::swap(uvB, uvC);
    }
    const Vec3 unit = glm::normalize(normal);
    const auto first = static_cast<std::uint32_t>(m_data.vertices.size());
    // Triangles share no vertices, so each face keeps its own normal and its edges stay sharp.
    m_data.vertices.push_back({a, unit, uvA});
    m_data.vertices.push_back({b, unit, uvB});
    m_data.vertices.push_back({c, unit, uvC});
    m_data.indices.insert(m_data.indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD) {
    Triangle(a, b, c, normal, uvA, uvB, uvC);
    Triangle(a, c, d, normal, uvA, uvC, uvD);
}

void MeshBuilder::TwoSidedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    Quad(a, b, c, d, normal);
    Quad(a, b, c, d, -normal);
}

// Each coordinate of `low` must be below that of `high`: the normals are fixed, so swapped corners
// would turn faces inward.
void MeshBuilder::Box(Vec3 low, Vec3 high) {
    const Vec3 l = low;
    const Vec3 h = high;
    Quad({l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {0, 1, 0});
    Quad({l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z}, {0, 0, -1});
    Quad({l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {0, 0, 1});
    Quad({l.x, l.y, l.z}, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {-1, 0, 0});
    Quad({h.x, l.y, l.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, {1, 0, 0});
}

void MeshBuilder::GroundLine(Vec2 from, Vec2 to, float width, float y) {
    // The two points must differ, as a zero vector has no direction.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    Quad(OnGround(from - side, y), OnGround(to - side, y), OnGround(to + side, y), OnGround(from + side, y),
         {0, 1, 0});
}

void MeshBuilder::GroundArc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width,
                            float y) {
    // About two degrees a segment on the centre circle keeps its edge smooth from the stands.
    const int segments = std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) * radius / 18));
    // Neighbouring segments work out their common edge from the same fraction, so no gap opens
    // between them.
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 a = Bearing(glm::mix(fromDegrees, toDegrees, static_cast<float>(segment) / segments));
        const Vec2 b = Bearing(glm::mix(fromDegrees, toDegrees, static_cast<float>(segment + 1) / segments));
        const float inner = radius - width / 2;
        const float outer = radius + width / 2;
        Quad(OnGround(center + a * inner, y), OnGround(center + b * inner, y),
             OnGround(center + b * outer, y), OnGround(center + a * outer, y), {0, 1, 0});
    }
}

void MeshBuilder::GroundDisc(Vec2 center, float radius, float y) {
    constexpr int kSegments = 12;
    for (int segment = 0; segment < kSegments; ++segment) {
        const Vec2 a = Bearing(360.f * segment / kSegments);
        const Vec2 b = Bearing(360.f * (segment + 1) / kSegments);
        Triangle(OnGround(center, y), OnGround(center + a * radius, y), OnGround(center + b * radius, y),
                 {0, 1, 0});
    }
}

void MeshBuilder::Ball(Vec3 center, float radius) {
    // An octahedron, bevelled by its normals: enough for a head the size of a few pixels.
    const Vec3 axes[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = axes[side] * radius;
        const Vec3 b = axes[(side + 1) % 4] * radius;
        for (const float pole : {1.f, -1.f}) {
            const Vec3 tip{0, pole * radius * 1.15f, 0};
            // The sum of the three corner offsets points out of the face, so it serves for both
            // the lighting and the winding.
            Triangle(center + a, center + b, center + tip, glm::normalize(a + b + tip));
        }
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    return std::make_shared<Mesh>(std::exchange(m_data, {}));
}

} // namespace prxm2
