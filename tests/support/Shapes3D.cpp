/*
 * Builds small meshes in code, so that tests need no model files. Each function fills a `MeshData`
 * with vertices and triangle indices and moves it into a shared `Mesh`.
 */
#include "tests/support/Shapes3D.h"

#include <cmath>

namespace engine {
namespace {

using Index = std::uint32_t;

} // namespace

std::shared_ptr<Mesh> MakeBox(Vec3 size) {
    MeshData data;
    const Vec3 half = size / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Vec3 normal(0);
            normal[axis] = side;
            // Across the face, u and v with u × v = normal.
            Vec3 u(0);
            Vec3 v(0);
            // Giving u the sign of the side keeps the winding right on both faces of an axis. For
            // axis 0 and side -1, u is (0, -1, 0) and v is (0, 0, 1), and u × v is (-1, 0, 0).
            u[(axis + 1) % 3] = side;
            v[(axis + 2) % 3] = 1;
            // Faces share no vertices, since a corner needs a different normal on each: 24
            // vertices in all.
            const auto first = static_cast<Index>(data.vertices.size());
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
                data.vertices.push_back(
                    {(normal + u * corner.x + v * corner.y) * half, normal, (corner + 1.f) / 2.f});
            // Clockwise for a viewer who looks against the normal.
            data.indices.insert(data.indices.end(),
                                {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> MakeBall(int bands, int slices) {
    MeshData data;
    for (int band = 0; band <= bands; ++band) {
        const float down = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(bands);
        // The last slice repeats the position of the first, so that the texture coordinate can end
        // at 1 instead of jumping back to 0. A ball of 8 bands and 16 slices has 9 × 17 = 153
        // vertices.
        for (int slice = 0; slice <= slices; ++slice) {
            const float round = 2 * glm::pi<float>() * static_cast<float>(slice) / static_cast<float>(slices);
            const Vec3 point(std::sin(down) * std::cos(round), std::cos(down),
                             std::sin(down) * std::sin(round));
            data.vertices.push_back({point, point, Vec2(slice, band) / Vec2(slices, bands)});
        }
    }
    const auto at = [&](int band, int slice) { return static_cast<Index>(band * (slices + 1) + slice); };
    for (int band = 0; band < bands; ++band) {
        for (int slice = 0; slice < slices; ++slice) {
            const Index a = at(band, slice), b = at(band, slice + 1), c = at(band + 1, slice + 1),
                        d = at(band + 1, slice);
            // At the poles two of the four corners meet, so one triangle of the pair has
            // practically no area there.
            data.indices.insert(data.indices.end(), {d, b, c, d, a, b});
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> MakeSkinnedStrip() {
    MeshData data;
    for (const float x : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
        for (const float y : {-0.3f, 0.3f}) {
            data.vertices.push_back({{x, y, 0}, -Vec3(0, 0, 1), {}});
            // The middle column, at x = 0, belongs to bone 0, so the quads between 0 and 0.5
            // stretch when the bones part.
            data.skin.push_back(
                {.bones = {x > 0 ? std::uint8_t(1) : std::uint8_t(0)}, .weights = {1, 0, 0, 0}});
        }
    }
    Morph lift{.name = "lift", .deltas = {}};
    for (std::uint32_t column = 0; column < 5; ++column) {
        // Vertices come in pairs, bottom then top: column 2 has 4 and 5. Five columns enclose four
        // quads, so the last one starts none.
        const std::uint32_t a = column * 2, b = a + 1;
        lift.deltas.push_back({.vertex = b, .position = {0, 1, 0}, .normal = {}});
        if (column < 4)
            data.indices.insert(data.indices.end(), {a, b, b + 2, a, b + 2, a + 2});
    }
    // The empty morph comes first to put "lift" at index 1, which shows up code that mixes up
    // morph indices.
    data.morphs = {Morph{.name = "unused", .deltas = {}}, std::move(lift)};
    return std::make_shared<Mesh>(std::move(data));
}

} // namespace engine
