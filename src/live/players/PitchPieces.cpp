#include "live/players/PitchPieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/draw/Image.h"
#include "engine/draw/Surface.h"
#include "engine/draw3d/MeshRenderer.h"

namespace prxm2 {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGolden = std::numbers::phi_v<float>;

// The marker, in metres: the top view shows about ten pixels a metre.
constexpr float kMarkerRadius = 1.05f;
constexpr float kRimRadius = 1.25f;
constexpr float kStripFrom = 0.42f; ///< the position strip covers the disc in front of this
constexpr float kShadowRadius = 0.75f;
constexpr float kFlatBallRadius = 0.45f;

/// Adds a triangle wound clockwise as seen from where `towards` points.
void AddTriangle(MeshData& data, MeshVertex a, MeshVertex b, MeshVertex c, Vec3 towards) {
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), towards) < 0)
        std::swap(b, c);
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), {a, b, c});
    data.indices.insert(data.indices.end(), {first, first + 1, first + 2});
}

/// A flat shape lying at height `y`, filled as a fan from its first point; points are (x, z).
std::shared_ptr<Mesh> FlatFan(const std::vector<Vec2>& outline, float y) {
    MeshData data;
    const auto at = [y](Vec2 p) { return MeshVertex{{p.x, y, p.y}, {0, 1, 0}, {0, 0}}; };
    for (size_t i = 1; i + 1 < outline.size(); ++i)
        AddTriangle(data, at(outline[0]), at(outline[i]), at(outline[i + 1]), {0, 1, 0});
    return std::make_shared<Mesh>(std::move(data));
}

std::vector<Vec2> Circle(float radius, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

/// The part of a disc in front of (at a greater z than) `from`: the strip that shows where he faces.
std::vector<Vec2> FrontCap(float radius, float from, int segments) {
    const float half = std::acos(from / radius);
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = kPi / 2 - half + 2 * half * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

/// A square lying at height `y`, textured across its whole face.
std::shared_ptr<Mesh> GroundSquare(float half, float y) {
    MeshData data;
    const auto at = [&](float x, float z) {
        return MeshVertex{{x * half, y, z * half}, {0, 1, 0}, {(x + 1) / 2, (1 - z) / 2}};
    };
    AddTriangle(data, at(-1, -1), at(1, -1), at(1, 1), {0, 1, 0});
    AddTriangle(data, at(-1, -1), at(1, 1), at(-1, 1), {0, 1, 0});
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Surface> Paint(Size size, const std::function<Color(Vec2)>& colour) {
    Image image{size};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.At(x, y) = ToPixel(colour((Vec2(x, y) + 0.5f) / Vec2(size)));
    return std::make_shared<Surface>(std::move(image));
}

/// The faces of the classic ball, a truncated icosahedron: 12 black pentagons, each round a vertex of an
/// icosahedron, and 20 white hexagons, each over one of its faces. A direction lies on the face whose plane
/// it meets first.
struct BallFace {
    Vec3 normal;
    float distance; ///< of its plane from the centre, for an edge of 1
    bool pentagon;
};

std::vector<BallFace> BallFaces() {
    std::vector<BallFace> faces;
    const auto add = [&](Vec3 direction, float distance, bool pentagon) {
        faces.push_back({glm::normalize(direction), distance, pentagon});
    };
    for (const float a : {-1.f, 1.f}) {
        for (const float b : {-1.f, 1.f}) {
            add({0, a, b * kGolden}, 2.32744f, true);
            add({a, b * kGolden, 0}, 2.32744f, true);
            add({a * kGolden, 0, b}, 2.32744f, true);
            add({0, a / kGolden, b * kGolden}, 2.26728f, false);
            add({a / kGolden, b * kGolden, 0}, 2.26728f, false);
            add({a * kGolden, 0, b / kGolden}, 2.26728f, false);
            for (const float c : {-1.f, 1.f})
                add({a, b, c}, 2.26728f, false);
        }
    }
    return faces;
}

/// Where a point of the sphere lies for a texture coordinate of the ball's mesh.
Vec3 BallDirection(Vec2 uv) {
    const float around = uv.x * 2 * kPi;
    const float down = uv.y * kPi;
    return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

std::shared_ptr<Surface> BallTexture() {
    const std::vector<BallFace> faces = BallFaces();
    const Color white{0.95f, 0.95f, 0.93f, 1};
    const Color black{0.07f, 0.07f, 0.09f, 1};
    const Color seam{0.45f, 0.45f, 0.47f, 1};
    return Paint({512, 256}, [&](Vec2 uv) {
        const Vec3 d = BallDirection(uv);
        const BallFace* best = nullptr;
        const BallFace* next = nullptr;
        float bestScore = -1e9f;
        float nextScore = -1e9f;
        for (const BallFace& face : faces) {
            const float score = glm::dot(d, face.normal) / face.distance;
            if (score > bestScore) {
                next = best;
                nextScore = bestScore;
                best = &face;
                bestScore = score;
            } else if (score > nextScore) {
                next = &face;
                nextScore = score;
            }
        }
        const Color panel = best->pentagon ? black : white;
        // How far, as an angle, the point lies from the edge with its neighbour: a thin stitched seam.
        const float slope = glm::length(best->normal / best->distance - next->normal / next->distance);
        const float fromEdge = (bestScore - nextScore) / std::max(slope, 1e-4f);
        const float stitched = 1 - std::clamp((fromEdge - 0.006f) / 0.008f, 0.f, 1.f);
        return Color{glm::mix(panel.r, seam.r, stitched), glm::mix(panel.g, seam.g, stitched),
                     glm::mix(panel.b, seam.b, stitched), 1};
    });
}

/// A smooth sphere round the origin, its texture wrapped from pole to pole.
std::shared_ptr<Mesh> BallMesh(float radius) {
    constexpr int kAround = 24;
    constexpr int kDown = 16;
    MeshData data;
    for (int row = 0; row <= kDown; ++row) {
        for (int column = 0; column <= kAround; ++column) {
            const Vec2 uv{static_cast<float>(column) / kAround, static_cast<float>(row) / kDown};
            const Vec3 d = BallDirection(uv);
            data.vertices.push_back({d * radius, d, uv});
        }
    }
    const auto index = [](int row, int column) {
        return static_cast<std::uint32_t>(row * (kAround + 1) + column);
    };
    for (int row = 0; row < kDown; ++row) {
        for (int column = 0; column < kAround; ++column) {
            const std::uint32_t a = index(row, column), b = index(row, column + 1);
            const std::uint32_t c = index(row + 1, column + 1), d = index(row + 1, column);
            for (const std::array<std::uint32_t, 3> corners : {std::array{a, b, c}, std::array{a, c, d}}) {
                const Vec3 p0 = data.vertices[corners[0]].position;
                const Vec3 p1 = data.vertices[corners[1]].position;
                const Vec3 p2 = data.vertices[corners[2]].position;
                if (glm::length(glm::cross(p1 - p0, p2 - p0)) < 1e-9f)
                    continue; // the slivers at the poles
                const bool outward = glm::dot(glm::cross(p1 - p0, p2 - p0), p0 + p1 + p2) >= 0;
                data.indices.insert(data.indices.end(), {corners[0], outward ? corners[1] : corners[2],
                                                         outward ? corners[2] : corners[1]});
            }
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// A white disc with a dark rim, soft at its edge, on a clear square.
std::shared_ptr<Surface> FlatBallTexture() {
    return Paint({64, 64}, [](Vec2 uv) {
        const float r = glm::length(uv - 0.5f) * 2;
        const float inside = std::clamp((1 - r) * 24, 0.f, 1.f);
        const float rim = std::clamp((r - 0.68f) * 24, 0.f, 1.f);
        const float shade = glm::mix(1.f, 0.1f, rim);
        return Color{shade, shade, shade, inside};
    });
}

/// Dark at the middle, fading out to nothing at the edge.
std::shared_ptr<Surface> ShadowTexture() {
    return Paint({64, 64}, [](Vec2 uv) {
        const float r = glm::length(uv - 0.5f) * 2;
        const float fade = std::clamp(1 - r, 0.f, 1.f);
        return Color{0, 0, 0, 0.55f * fade * fade * (3 - 2 * fade)};
    });
}

MeshRenderer& Shape(Object& object, std::shared_ptr<Mesh> mesh) {
    MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.castsShadow = false;
    renderer.receivesShadow = false;
    renderer.material.lit = false;
    return renderer;
}

/// Flat, see-through, unshadowed: drawn over the grass.
void Overlay(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Surface> texture) {
    MeshRenderer& renderer = Shape(object, std::move(mesh));
    renderer.material.texture = std::move(texture);
    renderer.material.transparent = true;
}

} // namespace

void DressBallModel(Object& model) {
    static const std::shared_ptr<Mesh> ball = BallMesh(kBallRadius);
    static const std::shared_ptr<Surface> panels = BallTexture();
    static const std::shared_ptr<Mesh> flat = GroundSquare(kFlatBallRadius, 0);
    static const std::shared_ptr<Surface> disc = FlatBallTexture();
    if (Object* round = model.FindChild("Model_3D"); round && !round->Get<MeshRenderer>()) {
        MeshRenderer& renderer = round->GetOrAdd<MeshRenderer>();
        renderer.mesh = ball;
        renderer.material.texture = panels;
        renderer.material.gloss = 0.4f;
    }
    if (Object* top = model.FindChild("Model_2D"); top && !top->Get<MeshRenderer>())
        Overlay(*top, flat, disc);
}

void DressMarker(Object& marker, Object& shadow) {
    static const std::shared_ptr<Mesh> rim = FlatFan(Circle(kRimRadius, 32), 0.04f);
    static const std::shared_ptr<Mesh> disc = FlatFan(Circle(kMarkerRadius, 32), 0.05f);
    static const std::shared_ptr<Mesh> strip = FlatFan(FrontCap(kMarkerRadius, kStripFrom, 12), 0.06f);
    static const std::shared_ptr<Mesh> patch = GroundSquare(kShadowRadius, 0.02f);
    static const std::shared_ptr<Surface> soft = ShadowTexture();
    if (marker.ChildCount() > 0 && !marker.Child(0).Get<MeshRenderer>()) {
        Object& side = marker.Child(0);
        Shape(side, disc);
        if (Object* position = side.FindChild("Position"))
            Shape(*position, strip);
        Shape(marker.AddChild("Rim"), rim).material.baseColor = Color{0.05f, 0.06f, 0.08f, 1};
    }
    if (!shadow.Get<MeshRenderer>())
        Overlay(shadow, patch, soft);
}

} // namespace prxm2
