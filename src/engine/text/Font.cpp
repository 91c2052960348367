/*
 * Turns a line of characters into placed glyphs and draws them one at a time. Named builds a font
 * from the theme's families, Shape answers from a store or has raqm lay the line out with a face
 * chosen for each character, and DrawGlyph scales the em-based result to the size wanted. Shaping
 * and drawing use the same faces at different sizes, so each sets its own size first.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>

#include <raqm.h>

#include "engine/base/Unicode.h"
#include "engine/draw/Painter.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Values.h"
#include "engine/text/Face.h"
#include "engine/xml/Theme.h"

namespace engine {
namespace {

/// Large enough for rounding not to matter. Positions come back in 64ths of a pixel.
constexpr float kShapingSize = 256;
constexpr float kUnitsPerEm = kShapingSize * 64;

/// Enough for every line of a few busy screens. The store starts empty again when it is full.
constexpr size_t kShapedLinesKept = 2048;

/// Glyphs are drawn at this many positions inside a pixel, which keeps small text evenly spaced.
constexpr int kPhases = 3;

struct Fonts {
    std::array<StringMap<Font>, 2> byWeight;
    std::int64_t linesShaped = 0;
};

/// Accents, joiners and direction marks, which must be shaped together with the letter before them.
bool Attaches(char32_t character) {
    return (character >= 0x300 && character <= 0x36F) || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F);
}

} // namespace

// Families that are not installed are skipped and the order of the rest is kept. With none left
// the font is still stored, and Shape then returns no glyphs.
const Font& Font::Named(std::string_view name, bool bold) {
    StringMap<Font>& fonts = RunState<Fonts>().byWeight[bold];
    if (const auto found = fonts.find(name); found != fonts.end())
        return found->second;
    const XmlNode& node = Theme::Require("Font", name);
    Font font;
    for (const std::string& family : node.Get("families", std::vector<std::string>())) {
        if (const Face* face = Face::Find(family, bold, node.Get("italic", false)))
            font.m_faces.push_back(face);
    }
    return fonts.emplace(name, std::move(font)).first->second;
}

// Gives one face per character, and needs at least one face, which Shape checks. An accent stays
// with the letter before it even if that face lacks it, since a change of face would split the
// two. A character that no face has goes to the first face.
std::vector<const Face*> Font::ChooseFaces(std::u32string_view line) const {
    std::vector<const Face*> faces;
    for (const char32_t character : line) {
        const auto found =
            std::ranges::find_if(m_faces, [&](const Face* face) { return face->Has(character); });
        if (!faces.empty() && Attaches(character))
            faces.push_back(faces.back());
        else
            faces.push_back(found == m_faces.end() ? m_faces.front() : *found);
    }
    return faces;
}

std::vector<Glyph> Font::Shape(std::u32string_view line, bool rightToLeft) const {
    if (line.empty() || m_faces.empty())
        return {};
    // Counted before the lookup, so lines answered from the store count too.
    ++RunState<Fonts>().linesShaped;
    auto& shaped = m_shaped[rightToLeft];
    if (const auto found = shaped.find(std::u32string(line)); found != shaped.end())
        return found->second;
    if (shaped.size() >= kShapedLinesKept)
        shaped.clear();
    // The result is a copy, so clearing the store later cannot harm a caller.
    return shaped.emplace(line, ShapeAnew(line, rightToLeft)).first->second;
}

std::vector<Glyph> Font::ShapeAnew(std::u32string_view line, bool rightToLeft) const {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), std::vector<std::uint32_t>(line.begin(), line.end()).data(), line.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    const std::vector<const Face*> faces = ChooseFaces(line);
    // Neighbours with the same face are handed over as one range: faces A A B A give the ranges
    // 0-1, 2 and 3.
    for (size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        while (end < faces.size() && faces[end] == faces[begin])
            ++end;
        raqm_set_freetype_face_range(shaper.get(), faces[begin]->AtSize(kShapingSize), begin, end - begin);
    }

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<Glyph> glyphs;
    for (const raqm_glyph_t& each : std::span(shaped, shaped ? count : 0)) {
        const Face* face = *std::ranges::find(faces, each.ftface, &Face::Handle);
        // The shaper's y points up and the engine's down, hence the sign. An advance of 8192
        // becomes 0.5 em, which is 10 units at size 20.
        glyphs.push_back({face, each.index, each.cluster, each.x_advance / kUnitsPerEm,
                          Vec2(each.x_offset, -each.y_offset) / kUnitsPerEm});
    }
    return glyphs;
}

void DrawGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float size, Color color) {
    const float scale = painter.RasterScale();
    // Rounded to a quarter of a pixel, so that nearly equal sizes share an image: 12.3 pixels
    // become 49 quarters, drawn at 12.25.
    const int quarterPixels = static_cast<int>(size * scale * 4 + 0.5f);
    pen += glyph.offset * size;

    const float pixelX = painter.state.toPixels(pen).x;
    const float fraction = pixelX - std::floor(pixelX);
    const int phase = static_cast<int>(fraction * kPhases);
    const Region region =
        painter.Cached({glyph.face, static_cast<int>(glyph.index), quarterPixels, phase}, [&] {
            return glyph.face->Rasterize(glyph.index, quarterPixels / 4.f,
                                         static_cast<float>(phase) / kPhases);
        });
    // The image already holds the shift, so the fraction is taken off to start it on a whole
    // pixel. A pen at pixel 10.4 has phase 1: the image is placed from 10, with the glyph drawn a
    // third of a pixel further right inside it.
    const Vec2 corner = pen + (Vec2(region.bearing) - Vec2(fraction, 0)) / scale;
    painter.DrawRect(region, Rect::At(corner, Vec2(region.size) / scale), color);
}

std::int64_t ShapingWorkDone() {
    return RunState<Fonts>().linesShaped;
}

} // namespace engine
