#include "engine/character/CombinedMesh.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class CombinedMeshTest : public EngineTest {};

/// A texture larger than the atlas leaves room for is shrunk into its tile whole, edges included.
TEST_F(CombinedMeshTest, ShrinksALargeTextureIntoItsTileWithoutCroppingIt) {
    Image image{Size(256)};
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            image.At(x, y) = Pixel(x, y, 0, 255);
    }
    MeshData data;
    data.vertices = {{.uv = {0, 0}}, {.uv = {1, 0}}, {.uv = {0, 1}}};
    data.indices = {0, 1, 2};
    MeshRenderer& part = Scenes::Active().AddChild("Part").Add<MeshRenderer>();
    part.mesh = std::make_shared<Mesh>(std::move(data));
    part.material.texture = std::make_shared<Surface>(std::move(image));
    const MeshRenderer* parts[] = {&part};

    const CombinedMesh combined = Combine(parts);
    const Image& atlas = combined.atlas->GetImage();
    const auto& vertices = combined.mesh->Data().vertices;
    const Vec2 corner = vertices[0].uv * Vec2(atlas.size);
    const Vec2 size = Vec2(vertices[1].uv.x, vertices[2].uv.y) * Vec2(atlas.size) - corner;
    const auto at = [&](Vec2 fraction) {
        const Vec2 texel = glm::floor(corner + fraction * (size - 1.f) + 0.5f);
        return atlas.At(static_cast<int>(texel.x), static_cast<int>(texel.y));
    };
    // The last texels of the tile show the source's last ones, and its middle the source's middle.
    EXPECT_GE(at({1, 1}).r, 253);
    EXPECT_GE(at({1, 1}).g, 253);
    EXPECT_LE(at({0, 0}).r, 2);
    EXPECT_NEAR(at({0.5f, 0.5f}).r, 128, 2);
    EXPECT_NEAR(at({0.5f, 0.5f}).g, 128, 2);
}

} // namespace
} // namespace engine
