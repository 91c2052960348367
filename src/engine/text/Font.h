#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Face;
class Painter;

/// A shaped glyph. Lengths are in ems, so one shaping serves every size.
struct Glyph {
    const Face* face = nullptr;
    std::uint32_t index = 0; ///< 0 when no face has the character
    size_t cluster = 0;      ///< the position of its first character in the text
    float advance = 0;
    Vec2 offset{0};
    int symbol = -1; ///< a text symbol drawn in its place (Symbols.h)
};

/// A list of faces from the theme. Each character is drawn with the first one that has it.
class Font {
public:
    /// Throws DataError when the theme has no such font. It lasts for the run.
    static const Font& Named(std::string_view name, bool bold = false);

    /// The glyphs of one line, from left to right. `rightToLeft` is the direction of its paragraph.
    std::vector<Glyph> Shape(std::u32string_view line, bool rightToLeft) const;

private:
    std::vector<const Face*> ChooseFaces(std::u32string_view line) const;
    std::vector<Glyph> ShapeAnew(std::u32string_view line, bool rightToLeft) const;

    std::vector<const Face*> m_faces;
    /// The lines shaped lately in each direction. The shaping library reads a face's layout tables
    /// afresh for every line, which costs a large face a tenth of a millisecond or more.
    mutable std::array<std::unordered_map<std::u32string, std::vector<Glyph>>, 2> m_shaped;
};

/// `pen` is on the baseline, and `size` is the em in units.
void DrawGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float size, Color color);

/// How many lines have been shaped in this run.
std::int64_t ShapingWorkDone();

} // namespace engine
