#pragma once

#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

/// A run of characters that makes one line.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    bool splitsWord = false;
};

struct ShapedLine {
    LineSpan span;
    std::vector<Glyph> glyphs; ///< from left to right; clusters count from the start of the whole text
    float width = 0;
};

/// A text measured in ems. Lines are broken in logical order, and each is then reordered and shaped.
class ShapedText {
public:
    /// A text that holds letters of both directions runs right to left when the canvas does, or when its
    /// first letter does.
    ShapedText(ColoredText text, const Font& font, bool canvasRightToLeft);

    const ColoredText& Text() const { return m_text; }
    bool IsRightToLeft() const { return m_rightToLeft; }
    bool HasMissingGlyph() const;

    /// Of its longest paragraph.
    float NaturalWidth() const;
    float WidthOf(const LineSpan& span) const { return m_widthBefore[span.end] - m_widthBefore[span.begin]; }

    /// At least one line. Paragraphs are broken further to fit `width`, which may be infinite.
    std::vector<LineSpan> Wrap(float width) const;

    ShapedLine Shape(const LineSpan& span) const;

    /// As much of the line as fits in `width` with an ellipsis after it.
    ShapedLine ShapeCut(LineSpan span, float width) const;

private:
    ShapedLine ShapeWith(const LineSpan& span, std::u32string_view suffix) const;
    void WrapParagraph(const LineSpan& paragraph, float width, std::vector<LineSpan>& lines) const;
    LineSpan WithoutTrailingBlanks(LineSpan span) const;

    ColoredText m_text;
    const Font* m_font;
    bool m_rightToLeft = false;
    std::vector<ShapedLine> m_paragraphs;
    std::vector<float> m_widthBefore; ///< of all characters before each position
    mutable std::vector<size_t> m_breaks;
};

} // namespace engine
