/*
 * Turns rectangles, sliced pictures, polygons and lines into triangles and gathers them into
 * batches that share a texture. Each drawing method puts one convex polygon, in pixels, into
 * m_corners and hands it to Emit, which cuts it to the clip and appends it to m_batch. m_corners
 * and m_clipped are scratch space shared by them all, so one polygon must be emitted before the
 * next is begun. A batch goes to the renderer when the texture changes or when Flush is called, so
 * the last one waits for a Flush from outside.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// In order around the rectangle, as the triangle fan in AddTriangles needs.
constexpr std::array kRectCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

Vec2 Snap(Vec2 pixel) {
    // A little off the half, so that rounding errors do not send the two edges of a picture different ways.
    return glm::floor(pixel + 0.51f);
}

} // namespace

float Painter::RasterScale() const {
    const float own = glm::length(state.toPixels.linear[1]) / m_pixelsPerUnit;
    // A raster may be stretched up to 1.3 times before a sharper one is made: an own scale of 1.25
    // stays at step 1, 1.5 goes to step 2, and anything large stays at 3.
    return m_pixelsPerUnit * std::clamp(std::ceil(own - 0.3f), 1.f, 3.f);
}

void Painter::ClipTo(const Rect& rect) {
    state.clip = state.clip.Intersection(state.toPixels(rect));
}

Region Painter::White() {
    return Cached({}, [] {
        Image image(Size(1));
        image.At(0, 0) = Pixel(255);
        return Raster{image};
    });
}

void Painter::DrawRect(const Region& region, const Rect& rect, const Paint& paint) {
    if (rect.IsEmpty())
        return;
    m_corners.clear();
    for (const Vec2 corner : kRectCorners) {
        const Vec2 pixel = state.toPixels(rect.PointAt(corner));
        // Only upright edges are snapped; moving the corners of a turned rectangle one by one
        // would bend its shape.
        m_corners.push_back({state.toPixels.IsUpright() ? Snap(pixel) : pixel, region.uv.PointAt(corner),
                             corner[paint.axis] == 0 ? paint.from : paint.to});
    }
    Emit(region.texture);
}

void Painter::FillRect(const Rect& rect, const Paint& paint) {
    DrawRect(White(), rect, paint);
}

void Painter::DrawSliced(const Region& region, const Rect& rect, float inset, const Paint& paint,
                         bool hollow) {
    if (rect.IsEmpty() || !region.texture)
        return;
    // The border as a fraction of the rectangle, at most half, so that opposite borders meet but
    // do not cross. With an inset of 12 texels at scale 2 it is 6 units; in a rectangle of 40 by 8
    // that gives 0.15 across and 0.5 down, and the middle row has no height.
    const Vec2 border = glm::min(Vec2(inset / RasterScale()), rect.Size() / 2.f) / rect.Size();
    const Vec2 uvBorder = inset / Vec2(region.size);
    const std::array cuts{Vec2(0), border, 1.f - border, Vec2(1)};
    const std::array uvCuts{Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
    for (int cell = 0; cell < 9; ++cell) {
        const auto cut = [cell](const std::array<Vec2, 4>& all, int side) {
            return Vec2(all[cell % 3 + side].x, all[cell / 3 + side].y);
        };
        // Each cell takes its own stretch of the gradient, which would otherwise start again in
        // every cell.
        const auto colorAt = [&](int side) { return Mix(paint.from, paint.to, cut(cuts, side)[paint.axis]); };
        Region part = region;
        part.uv = {region.uv.PointAt(cut(uvCuts, 0)), region.uv.PointAt(cut(uvCuts, 1))};
        if (cell != 4 || !hollow)
            DrawRect(part, {rect.PointAt(cut(cuts, 0)), rect.PointAt(cut(cuts, 1))},
                     {colorAt(0), colorAt(1), paint.axis});
    }
}

void Painter::DrawPart(const Region& region, const Rect& rect, std::span<const Vec2> polygon, Color color) {
    m_corners.clear();
    for (const Vec2 point : polygon)
        m_corners.push_back(
            {state.toPixels(point), region.uv.PointAt((point - rect.min) / rect.Size()), color});
    Emit(region.texture);
}

// Colours repeat when there are fewer than corners, so a single one paints it all; there must be
// at least one.
void Painter::FillPolygon(std::span<const Vec2> corners, std::span<const Color> colors) {
    const Region white = White();
    m_corners.clear();
    for (size_t index = 0; index < corners.size(); ++index)
        m_corners.push_back(
            {state.toPixels(corners[index]), white.uv.Center(), colors[index % colors.size()]});
    Emit(white.texture);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    if (from == to)
        return;
    const Vec2 along = glm::normalize(to - from);
    const Vec2 normal(-along.y, along.x);
    // Half a pixel in units. Alpha falls to zero over one pixel centred on the true edge: at 2
    // pixels per unit, a width of 4 gives a core of 1.75 and an outer offset of 2.25. A line
    // thinner than a pixel has no core and fades from its middle.
    const float feather = 0.5f / m_pixelsPerUnit;
    const float core = std::max(width / 2 - feather, 0.f);
    const std::array offsets{-core - 2 * feather, -core, core, core + 2 * feather};
    const std::array colors{color.WithAlpha(0), color, color, color.WithAlpha(0)};
    for (size_t band = 0; band < 3; ++band) {
        const Vec2 near = normal * offsets[band];
        const Vec2 far = normal * offsets[band + 1];
        FillPolygon(std::array{from + near, to + near, to + far, from + far},
                    std::array{colors[band], colors[band], colors[band + 1], colors[band + 1]});
    }
}

void Painter::Emit(const Texture* texture) {
    const Rect clip{Snap(state.clip.min), Snap(state.clip.max)};
    for (const int axis : {kX, kY}) {
        ClipCorners(axis, clip.min[axis], 1);
        ClipCorners(axis, clip.max[axis], -1);
    }
    const bool isClear = std::ranges::all_of(m_corners, [](const Corner& each) { return each.color.a <= 0; });
    if (!texture || m_corners.size() < 3 || isClear)
        return;
    // Must come before the texture is replaced, since Flush draws the waiting triangles with the
    // old one.
    if (texture != m_batchTexture)
        Flush();
    m_batchTexture = texture;
    AddTriangles(false);
    // The glow joins the same batch, because the vertices alone make it additive.
    if (state.glow > 0)
        AddTriangles(true);
}

// One step of Sutherland and Hodgman's method: keeps what lies on `side` of an edge.
void Painter::ClipCorners(int axis, float edge, float side) {
    const auto depth = [&](const Corner& corner) { return (corner.position[axis] - edge) * side; };
    if (std::ranges::all_of(m_corners, [&](const Corner& corner) { return depth(corner) >= 0; }))
        return;
    m_clipped.clear();
    for (size_t index = 0; index < m_corners.size(); ++index) {
        const Corner& a = m_corners[index];
        const Corner& b = m_corners[(index + 1) % m_corners.size()];
        if (depth(a) >= 0)
            m_clipped.push_back(a);
        if ((depth(a) >= 0) != (depth(b) >= 0)) {
            // The two depths lie on different sides, so the divisor is not zero. Depths of 3 and
            // -1 give 0.75, the point where the edge is crossed.
            const float t = depth(a) / (depth(a) - depth(b));
            m_clipped.push_back(
                {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Mix(a.color, b.color, t)});
        }
    }
    m_corners.swap(m_clipped);
}

// With premultiplied colours, a vertex without alpha adds its light to what is there.
void Painter::AddTriangles(bool additive) {
    const auto vertex = [&](const Corner& corner) {
        Pixel color = ToPixel(corner.color * state.tint * kWhite.WithAlpha(additive ? state.glow : 1));
        // Cleared only after ToPixel has multiplied the alpha into the colour, so the strength of
        // the glow is kept.
        color.a = additive ? 0 : color.a;
        return Vertex{corner.position, corner.uv, color};
    };
    // A fan from the first corner, which is right only for convex polygons: four corners give 0 1
    // 2 and 0 2 3.
    for (size_t index = 2; index < m_corners.size(); ++index)
        m_batch.insert(m_batch.end(),
                       {vertex(m_corners[0]), vertex(m_corners[index - 1]), vertex(m_corners[index])});
}

void Painter::Flush() {
    if (m_batch.empty())
        return;
    m_renderer.Draw(*m_batchTexture, m_batch);
    m_batch.clear();
    ++m_drawCalls;
}

} // namespace engine
