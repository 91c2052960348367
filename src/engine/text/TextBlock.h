#pragma once

#include <vector>

#include "engine/text/ShapedText.h"

namespace engine {

/// How a text is to meet the room that it is given.
struct TextFit {
    float size = 16;
    float smallestSize = 16; ///< it shrinks down to this before anything is cut
    float lineHeight = 1.3f; ///< in ems
    bool wraps = false;
    int maxLines = 0; ///< 0 for no limit
    bool cuts = true; ///< ends with an ellipsis where it does not fit; otherwise it overflows
    Vec2 room{0};

    bool operator==(const TextFit&) const = default;
};

/// A text fitted into a room: its lines and its final size. Positions are in units from the block's top left
/// corner, and `align` is where shorter lines stand, from 0 for left to 1 for right.
class TextBlock {
public:
    TextBlock(const ShapedText& text, const TextFit& fit);

    /// The height of the block that would be made, without shaping it.
    static float HeightOf(const ShapedText& text, const TextFit& fit);

    const TextFit& Fit() const { return m_fit; }
    Vec2 GetSize() const { return {m_width, LineHeight() * m_lines.size()}; }
    bool IsCut() const { return m_isCut; }

    /// A character without a colour tag is drawn in `color`. With `plain`, all are.
    void Draw(Painter& painter, const ShapedText& text, Vec2 corner, float align, Color color,
              bool plain = false) const;

    /// Where each text symbol of the block stands, for drawing its sprite there.
    std::vector<std::pair<int, Rect>> Symbols(Vec2 corner, float align) const;

    /// A rectangle of no width and the line's height, before the character at `position`.
    Rect CaretAt(const ShapedText& text, size_t position, float align) const;

    /// The rectangles of the characters from `begin` up to `end`.
    std::vector<Rect> Highlight(size_t begin, size_t end, float align) const;

private:
    float LineHeight() const { return m_size * m_fit.lineHeight; }

    /// Calls `visit(glyph, rectangle)` for each glyph.
    template <typename Visit>
    void ForEachGlyph(float align, Visit visit) const;

    TextFit m_fit;
    float m_size = 0;
    float m_width = 0;
    bool m_isCut = false;
    std::vector<ShapedLine> m_lines;
};

} // namespace engine
