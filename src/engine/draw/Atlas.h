#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/draw/Renderer.h"

namespace engine {

/// A picture's place on a texture.
struct Region {
    const Texture* texture = nullptr; ///< null for a picture without pixels
    Rect uv;
    Size size{0};
    Size bearing{0}; ///< of a glyph: from the pen to its top left corner
};

struct Raster {
    Image image;
    Size bearing{0};
};

/// Names one rasterisation of something.
struct RasterKey {
    const void* source = nullptr;
    int a = 0;
    int b = 0;
    int c = 0;

    bool operator==(const RasterKey&) const = default;
};

/// Keeps glyphs, shapes and sprites on one texture, each drawn at the size at which it is shown, so that a
/// whole screen is sharp and needs only a few draw calls. When the texture is full it starts over.
class Atlas {
public:
    explicit Atlas(Renderer& renderer) : m_renderer(renderer) {}

    const Region* Find(const RasterKey& key);

    /// `beforeReuse` is called before any earlier region loses its pixels.
    Region Add(const RasterKey& key, const Raster& raster, const std::function<void()>& beforeReuse);

    /// Drops large pictures that have not been drawn for a while, and grows a texture that was too small.
    void BeginFrame();

private:
    struct Entry {
        Region region;
        std::shared_ptr<Texture> ownTexture; ///< for a large picture
        std::int64_t lastUsed = 0;
    };

    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Hash {
        size_t operator()(const RasterKey& key) const;
    };

    std::optional<Size> Allocate(Size size);
    void StartOver();

    Renderer& m_renderer;
    std::shared_ptr<Texture> m_page;
    int m_side = 2048;
    std::vector<Shelf> m_shelves;
    std::unordered_map<RasterKey, Entry, Hash> m_entries;
    std::int64_t m_frame = 0;
    std::int64_t m_lastOverflow = -2;
    bool m_tooSmall = false;
};

} // namespace engine
