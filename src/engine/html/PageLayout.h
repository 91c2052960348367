#pragma once

#include <string>
#include <vector>

#include "engine/draw/Art.h"
#include "engine/text/Font.h"

namespace engine {

/// A background, a border or a list's bullet.
struct PageBox {
    Rect rect;
    ShapeStyle style;
};

/// A word, or the blank between two.
struct PageWord {
    std::u32string text;
    const Font* font = nullptr;
    float size = 0;
    float ascent = 0; ///< from its top to its baseline
    bool underlined = false;
    Color color;
    Rect rect;
    std::string link; ///< as the page wrote it; empty outside a link
    std::vector<Glyph> glyphs;
};

/// All that there is to draw of a page at one width.
struct PageLayout {
    Vec2 size{0};
    Color background = kWhite;
    std::vector<PageBox> boxes;
    std::vector<PageWord> words; ///< in reading order

    /// Takes a page that was laid out word by word from left to right, puts each word where its direction
    /// wants it, and shapes it. A right-to-left page is mirrored as a whole.
    void ApplyDirection(bool rightToLeft);

    /// Null when no link lies at that point.
    const std::string* LinkAt(Vec2 point) const;

    void Draw(Painter& painter) const;
};

} // namespace engine
