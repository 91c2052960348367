/*
 * Draws a rounded rectangle as a shadow, a fill and an outline, in that order, each a small white
 * mask that is stretched to size and coloured as it is drawn. ShapeArt turns the style's units
 * into whole pixels and gives them to a Mask. Masks are cached by radius, ring and blur alone, so
 * shapes of other sizes and colours share them.
 */
#include <algorithm>

#include "engine/draw/Art.h"

namespace engine {
namespace {

/// The corners of a rounded rectangle in white, in pixels, with two texels between them to be stretched.
struct Mask {
    int radius = 0;
    int ring = 0; ///< the thickness of an outline; 0 is solid
    int blur = 0; ///< how far the edge fades to either side

    // A blurred edge fades inwards as well as outwards, and the outer part needs room too. Radius
    // 8 with blur 3 gives 11, and so an image of 24 by 24.
    int Inset() const { return std::max({radius, ring, blur}) + blur; }

    float Coverage(float distance) const {
        if (blur > 0) {
            // Runs from 1 at `blur` inside the edge to 0 at `blur` outside. On the edge it is 0.5,
            // squared 0.25.
            const float fade = glm::smoothstep<float>(blur, -blur, distance);
            return fade * fade;
        }
        // An outline is the solid shape less the same shape drawn in by `ring`. With a ring of 2,
        // a distance of -1 is fully covered and -3 not at all.
        const float inner = ring > 0 ? std::clamp(0.5f - distance - ring, 0.f, 1.f) : 0;
        return std::clamp(0.5f - distance, 0.f, 1.f) - inner;
    }

    Raster Rasterize() const {
        Image image(Size(2 * Inset() + 2));
        const Vec2 half = Vec2(image.size) / 2.f;
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) {
                const float distance =
                    RoundedRectDistance(Vec2(x, y) + 0.5f - half, half - Vec2(blur), radius);
                image.At(x, y) = ToPixel(kWhite.WithAlpha(Coverage(distance)));
            }
        }
        return {image};
    }

    void Draw(Painter& painter, const Rect& rect, const Paint& paint, bool hollow) const {
        // Only its address matters: it marks the cache keys of all masks, apart from those of
        // other art.
        static constexpr char kSource = 0;
        if (paint.from.a <= 0 && paint.to.a <= 0)
            return;
        Region region = painter.Cached({&kSource, radius, ring, blur}, [this] { return Rasterize(); });
        // The extra half texel puts the cuts at the centres of the two middle texels, so that
        // stretching does not blend in the corners.
        painter.DrawSliced(region, rect.Grown(blur / painter.RasterScale()), Inset() + 0.5f, paint, hollow);
    }
};

class ShapeArt final : public Art {
public:
    explicit ShapeArt(const ShapeStyle& style) : m_style(style) {}

    Vec2 NaturalSize() const override { return Vec2(0); }

    void Draw(Painter& painter, const Rect& rect, Color color) const override {
        const auto pixels = [&](float units) {
            return static_cast<int>(units * painter.RasterScale() + 0.5f);
        };
        const auto tinted = [&](const Paint& paint) {
            return Paint(paint.from * color, paint.to * color, paint.axis);
        };
        if (rect.IsEmpty())
            return;
        // At most half the shorter side: a radius of 50 on 100 by 30 units becomes 15, with fully
        // round ends.
        const int radius = pixels(std::min({m_style.radius, rect.Width() / 2, rect.Height() / 2}));
        // The middle of a shadow lies behind the shape, and drawing it would only cost time.
        Mask{radius, 0, pixels(m_style.blur)}.Draw(painter, rect.Moved({0, m_style.drop}),
                                                   m_style.shadow * kWhite.WithAlpha(color.a), true);
        Mask{radius}.Draw(painter, rect, tinted(m_style.fill), false);
        // At least one pixel, since a ring of 0 would mean a solid mask.
        if (m_style.border > 0)
            Mask{radius, std::max(pixels(m_style.border), 1)}.Draw(painter, rect, tinted(m_style.line), true);
    }

private:
    ShapeStyle m_style;
};

} // namespace

std::unique_ptr<Art> MakeShape(const ShapeStyle& style) {
    return std::make_unique<ShapeArt>(style);
}

} // namespace engine
