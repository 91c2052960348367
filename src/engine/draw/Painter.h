#pragma once

#include <span>
#include <vector>

#include "engine/draw/Atlas.h"

namespace engine {

/// A colour that may change from the top of a shape to its bottom, or from its left to its right.
struct Paint {
    Color from;
    Color to;
    int axis = kY;

    Paint(Color color) : from(color), to(color) {}
    Paint(Color start, Color end, int along) : from(start), to(end), axis(along) {}
};

/// Gathers what graphics draw into as few draw calls as it can. Coordinates are those of the object being
/// drawn. Clipping cuts the triangles themselves, so it never ends a batch.
class Painter {
public:
    struct State {
        Affine toPixels;
        Rect clip; ///< in pixels
        Color tint;
        float glow = 0;
    };

    Painter(Renderer& renderer, Atlas& atlas, float pixelsPerUnit)
        : m_renderer(renderer), m_atlas(atlas), m_pixelsPerUnit(pixelsPerUnit) {}

    State state;

    Renderer& GetRenderer() const { return m_renderer; }

    /// Pixels to a unit for rasterising. It follows the object's own scale only in whole steps, so that an
    /// animation does not make a new picture each frame.
    float RasterScale() const;

    /// The region for `key`, calling `rasterize` if there is none. It is good until the next call.
    template <typename Rasterize>
    Region Cached(const RasterKey& key, Rasterize&& rasterize) {
        if (const Region* known = m_atlas.Find(key))
            return *known;
        return m_atlas.Add(key, rasterize(), [this] { Flush(); });
    }

    /// Narrows the clip, until `state` is put back.
    void ClipTo(const Rect& rect);

    /// An upright rectangle's edges land on whole pixels.
    void DrawRect(const Region& region, const Rect& rect, const Paint& paint);
    void FillRect(const Rect& rect, const Paint& paint);

    /// Stretches the middle of a region and keeps its borders, which are `inset` texels thick.
    void DrawSliced(const Region& region, const Rect& rect, float inset, const Paint& paint,
                    bool hollow = false);

    /// Draws the part of a rectangle's picture that lies in a convex polygon.
    void DrawPart(const Region& region, const Rect& rect, std::span<const Vec2> polygon, Color color);

    /// A convex polygon with a colour at each corner.
    void FillPolygon(std::span<const Vec2> corners, std::span<const Color> colors);

    /// A line with soft edges.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);

    void Flush();
    int DrawCalls() const { return m_drawCalls; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    Region White();
    void Emit(const Texture* texture);
    void ClipCorners(int axis, float edge, float side);
    void AddTriangles(bool additive);

    Renderer& m_renderer;
    Atlas& m_atlas;
    float m_pixelsPerUnit;
    std::vector<Corner> m_corners;
    std::vector<Corner> m_clipped;
    std::vector<Vertex> m_batch;
    const Texture* m_batchTexture = nullptr;
    int m_drawCalls = 0;
};

} // namespace engine
