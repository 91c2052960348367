/*
 * Draws pictures from files or SVG text, loading them on first use and rasterising them at about
 * the size at which they are shown. Both drawing methods get their region from RegionFor, which
 * rasterises only when the painter has nothing cached for this object and pixel size. The loaded
 * source stays in m_source even when reading failed, so a bad file is read and logged once.
 */
#include <algorithm>
#include <numbers>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/Art.h"

namespace engine {
namespace {

constexpr int kLargestRaster = 4096;

/// The size of the document's view box; zero when it has none.
Vec2 ViewBoxSize(std::string_view svg) {
    constexpr std::string_view kStart = "viewBox=\"";
    const size_t at = svg.find(kStart);
    if (at == svg.npos)
        return Vec2(0);
    svg.remove_prefix(at + kStart.size());
    const std::vector<std::string_view> numbers = SplitWords(svg.substr(0, svg.find('"')));
    if (numbers.size() != 4)
        return Vec2(0);
    // The last two numbers are the width and height: "0 0 24 16" gives 24 by 16. One that cannot
    // be parsed counts as 0.
    return {TryParseFloat(numbers[2]).value_or(0), TryParseFloat(numbers[3]).value_or(0)};
}

class PictureArt final : public Art {
public:
    PictureArt(std::filesystem::path file, const PictureOptions& options)
        : m_file(std::move(file)), m_options(options) {}
    // Braces evaluate from left to right, so the size is read before the text is moved away. Load
    // relies on the same order.
    explicit PictureArt(std::string svg) : m_source(Source{ViewBoxSize(svg), std::move(svg)}) {}

    Vec2 NaturalSize() const override { return Load().size; }

    void Draw(Painter& painter, const Rect& rect, Color color) const override {
        if (m_options.slice <= 0)
            return painter.DrawRect(RegionFor(painter, rect.Size()), rect, color);
        // A sliced picture is rasterised for its natural size, whatever the rectangle, so its
        // borders keep their thickness. The slice is then turned from units into texels: 10 of a
        // width of 100, rasterised 200 wide, is 20.
        const Region region = RegionFor(painter, NaturalSize());
        painter.DrawSliced(region, rect, m_options.slice * region.size.x / NaturalSize().x, color);
    }

    void DrawSector(Painter& painter, const Rect& rect, Color color, float fraction) const override {
        // The point on the rectangle's edge at so many eighths of a turn, clockwise from the top.
        // Dividing by the larger component moves it from a circle out to the edge: 1 gives the top
        // right corner.
        const auto rim = [&](float eighths) {
            const float angle = eighths * std::numbers::pi_v<float> / 4;
            const Vec2 direction(std::sin(angle), -std::cos(angle));
            return rect.PointAt(0.5f +
                                0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        const Region region = RegionFor(painter, rect.Size());
        // One triangle for each eighth, so that no triangle cuts off a corner of the rectangle. A
        // fraction of 0.3 is 2.4 eighths: two whole triangles and one that ends at 2.4.
        for (float from = 0; from < fraction * 8; ++from)
            painter.DrawPart(region, rect,
                             std::array{rect.Center(), rim(from), rim(std::min(from + 1, fraction * 8))},
                             color);
    }

private:
    struct Source {
        Vec2 size{0};
        std::string svg;
        Image bitmap;
    };

    const Source& Load() const {
        if (m_source)
            return *m_source;
        std::string bytes = ReadFile(m_file).value_or("");
        m_source =
            m_file.extension() == ".svg" ? Source{ViewBoxSize(bytes), std::move(bytes)} : LoadBitmap(bytes);
        if (m_source->size.x <= 0 || m_source->size.y <= 0)
            WriteLog(LogLevel::Error, "cannot read the picture " + m_file.string());
        return *m_source;
    }

    Source LoadBitmap(std::string_view bytes) const {
        Image bitmap = DecodeImage(bytes).value_or(Image());
        // An empty image has no edge pixels for Cropped to repeat.
        if (m_options.crop && !bitmap.IsEmpty())
            bitmap = bitmap.Cropped(m_options.crop->min, m_options.crop->Size());
        // The largest square in the middle: 300 by 200 is cut to 200 by 200 from (50, 0).
        if (const Size square(std::min(bitmap.size.x, bitmap.size.y)); m_options.round)
            bitmap = bitmap.Cropped((bitmap.size - square) / 2, square);
        return {bitmap.size, {}, std::move(bitmap)};
    }

    Region RegionFor(Painter& painter, Vec2 units) const {
        const Source& source = Load();
        Size size = glm::clamp(Size(units * painter.RasterScale() + 0.5f), 1, kLargestRaster);
        // A bitmap is never enlarged here, as that would add no detail; drawing the region
        // stretches it instead.
        if (source.svg.empty())
            size = glm::min(size, source.bitmap.size);
        return painter.Cached({this, size.x, size.y}, [&] { return Raster{Rasterize(source, size)}; });
    }

    Image Rasterize(const Source& source, Size size) const {
        if (!source.svg.empty())
            return RasterizeSvg(source.svg, size).value_or(Image());
        Image image = size == source.bitmap.size ? source.bitmap : source.bitmap.Shrunk(size);
        // Done after shrinking, so that the round edge is made at the final size.
        if (m_options.round)
            image.RoundCorners(size.x);
        return image;
    }

    std::filesystem::path m_file;
    PictureOptions m_options;
    mutable std::optional<Source> m_source;
};

} // namespace

std::unique_ptr<Art> MakePicture(std::filesystem::path file, const PictureOptions& options) {
    return std::make_unique<PictureArt>(std::move(file), options);
}

std::unique_ptr<Art> MakeSvg(std::string text) {
    return std::make_unique<PictureArt>(std::move(text));
}

} // namespace engine
