#include "engine/character/CombinedMesh.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int kPad = 2;          ///< texels of each tile's edge repeated round it, against bleeding
constexpr int kAtlasWidth = 256; ///< wide enough for two shirts side by side

struct Tile {
    const Surface* texture = nullptr;
    Color colour;
    Size size{4};
    Size corner{0}; ///< of the tile inside its padding
};

Pixel Tinted(Pixel pixel, Color colour) {
    const glm::vec4 tint(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    return Pixel(glm::clamp(glm::vec4(pixel) * tint + 0.5f, 0.f, 255.f));
}

/// Shelves, tallest first, in rows of the atlas's width.
int Pack(std::vector<Tile*>& tiles) {
    std::ranges::stable_sort(tiles, [](const Tile* a, const Tile* b) { return a->size.y > b->size.y; });
    int x = 0, y = 0, shelf = 0;
    for (Tile* tile : tiles) {
        const int width = std::min(tile->size.x, kAtlasWidth - 2 * kPad) + 2 * kPad;
        if (x + width > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        tile->corner = {x + kPad, y + kPad};
        x += width;
        shelf = std::max(shelf, tile->size.y + 2 * kPad);
    }
    return (y + shelf + 3) / 4 * 4;
}

/// The source at the centre of tile texel (x, y), the whole source spread over the tile: exact texels when
/// both are the same size, a smooth blend of them when the source had to shrink to fit.
Pixel Sample(const Image& source, Size tile, int x, int y) {
    if (source.size == tile)
        return source.At(x, y);
    const Vec2 at = (Vec2(x, y) + 0.5f) * Vec2(source.size) / Vec2(tile) - 0.5f;
    const Vec2 low = glm::floor(at);
    const Vec2 t = at - low;
    const auto texel = [&](int dx, int dy) {
        return glm::vec4(source.At(std::clamp(static_cast<int>(low.x) + dx, 0, source.size.x - 1),
                                   std::clamp(static_cast<int>(low.y) + dy, 0, source.size.y - 1)));
    };
    const glm::vec4 mixed =
        glm::mix(glm::mix(texel(0, 0), texel(1, 0), t.x), glm::mix(texel(0, 1), texel(1, 1), t.x), t.y);
    return Pixel(glm::clamp(mixed + 0.5f, 0.f, 255.f));
}

void Draw(Image& atlas, const Tile& tile) {
    const Image* source =
        tile.texture && !tile.texture->GetImage().IsEmpty() ? &tile.texture->GetImage() : nullptr;
    for (int y = -kPad; y < tile.size.y + kPad; ++y) {
        for (int x = -kPad; x < tile.size.x + kPad; ++x) {
            const int tx = std::clamp(x, 0, tile.size.x - 1), ty = std::clamp(y, 0, tile.size.y - 1);
            const Pixel texel = source ? Sample(*source, tile.size, tx, ty) : Pixel(255);
            atlas.At(tile.corner.x + x, tile.corner.y + y) = Tinted(texel, tile.colour);
        }
    }
}

} // namespace

CombinedMesh Combine(std::span<const MeshRenderer* const> parts) {
    // The atlas.
    std::vector<Tile> tiles;
    tiles.reserve(parts.size());
    std::vector<int> tileOf;
    for (const MeshRenderer* part : parts) {
        const Surface* texture = part->material.texture.get();
        const Color colour = part->material.baseColor;
        const auto same = std::ranges::find_if(
            tiles, [&](const Tile& tile) { return tile.texture == texture && tile.colour == colour; });
        if (same != tiles.end()) {
            tileOf.push_back(static_cast<int>(same - tiles.begin()));
            continue;
        }
        Tile tile{texture, colour};
        // A texture wider or taller than the atlas leaves room for is shrunk into its tile.
        if (texture && !texture->GetImage().IsEmpty())
            tile.size = glm::min(texture->GetSize(), Size(kAtlasWidth - 2 * kPad));
        tileOf.push_back(static_cast<int>(tiles.size()));
        tiles.push_back(tile);
    }
    if (tiles.empty())
        return {};
    std::vector<Tile*> order;
    for (Tile& tile : tiles)
        order.push_back(&tile);
    Image atlas{Size(kAtlasWidth, Pack(order))};
    for (const Tile& tile : tiles)
        Draw(atlas, tile);

    // The mesh.
    MeshData data;
    std::map<std::string, size_t> morphAt;
    const Vec2 atlasSize(atlas.size);
    for (size_t p = 0; p < parts.size(); ++p) {
        const Mesh* mesh = parts[p]->mesh.get();
        if (!mesh)
            continue;
        const MeshData& from = mesh->Data();
        const auto base = static_cast<std::uint32_t>(data.vertices.size());
        const Tile& tile = tiles[tileOf[p]];
        for (MeshVertex vertex : from.vertices) {
            const Vec2 uv = glm::clamp(vertex.uv, Vec2(0), Vec2(1));
            vertex.uv = (Vec2(tile.corner) + uv * Vec2(tile.size)) / atlasSize;
            data.vertices.push_back(vertex);
        }
        if (from.skin.size() == from.vertices.size())
            data.skin.insert(data.skin.end(), from.skin.begin(), from.skin.end());
        else
            data.skin.resize(data.vertices.size());
        for (const std::uint32_t index : from.indices)
            data.indices.push_back(base + index);
        for (const Morph& morph : from.morphs) {
            auto [at, added] = morphAt.try_emplace(morph.name, data.morphs.size());
            if (added)
                data.morphs.push_back({morph.name, {}});
            for (MorphDelta delta : morph.deltas) {
                delta.vertex += base;
                data.morphs[at->second].deltas.push_back(delta);
            }
        }
    }
    // A mesh without bones at all stays rigid.
    if (std::ranges::all_of(data.skin, [](const SkinWeights& skin) { return skin.weights == glm::vec4(0); }))
        data.skin.clear();
    return {std::make_shared<Mesh>(std::move(data)), std::make_shared<Surface>(std::move(atlas))};
}

} // namespace engine
