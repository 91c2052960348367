/*
 * Measures a text once and then cuts it into lines that can be shaped on their own. The
 * constructor shapes each paragraph and sums the advances into m_widthBefore, so that Wrap and
 * ShapeCut can weigh any span by a subtraction instead of shaping it. Shape and ShapeCut then
 * produce the final glyphs of a chosen span. Positions everywhere are indices into
 * m_text.characters, whose length must not change after the measuring.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Unicode.h"
#include "engine/text/Symbols.h"

namespace engine {
namespace {

/// A symbol is a square as wide as a line is high.
constexpr float kSymbolEms = 1.3f;

/// A text must fit in the width that was measured for it, whatever the rounding.
constexpr float kSlack = 0.01f;
// Ems set aside for the ellipsis, so that a cut can be chosen before anything is shaped.
constexpr float kEllipsisWidth = 0.8f;

/// What the shaper is given for a symbol: a neutral character, so that a symbol takes the direction of the
/// text around it as the sequence that it stands for would.
constexpr char32_t kNeutralStandIn = U'\uFFFC';

Direction DirectionWithSymbols(char32_t character) {
    return SymbolOf(character) >= 0 ? Direction::Neutral : DirectionOf(character);
}

// On a right-to-left canvas one such letter anywhere is enough; otherwise the first letter with a
// direction decides. A text without such letters, digits alone for instance, gives false on both.
bool RunsRightToLeft(std::u32string_view text, bool canvasRightToLeft) {
    for (const char32_t character : text) {
        const Direction direction = DirectionWithSymbols(character);
        if (direction == Direction::RightToLeft)
            return true;
        if (direction == Direction::LeftToRight && !canvasRightToLeft)
            return false;
    }
    return false;
}

/// The standard lets a line break between any two Hangul syllables, but Korean reads better broken at blanks.
std::vector<size_t> LineBreaks(std::u32string_view text) {
    const auto isHangul = [](char32_t character) { return character >= U'가' && character <= U'힣'; };
    std::vector<size_t> breaks = FindBoundaries(text, Boundary::Line);
    std::erase_if(breaks,
                  [&](size_t at) { return at < text.size() && isHangul(text[at]) && text[at - 1] > U' '; });
    return breaks;
}

} // namespace

ShapedText::ShapedText(ColoredText text, const Font& font, bool canvasRightToLeft)
    : m_text(std::move(text)), m_font(&font),
      m_rightToLeft(RunsRightToLeft(m_text.characters, canvasRightToLeft)) {
    // Control characters are swapped one for one, so the colours still line up with the
    // characters.
    std::u32string& characters = m_text.characters;
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
    m_widthBefore.resize(characters.size() + 1);
    // The `<=` gives an empty text, or the end after a last newline, a paragraph of its own:
    // "ab\n" makes the spans 0-2 and 3-3. NaturalWidth and Wrap count on there being at least one.
    for (size_t begin = 0; begin <= characters.size(); begin = m_paragraphs.back().span.end + 1) {
        m_paragraphs.push_back(
            ShapeWith({begin, std::min(characters.find(U'\n', begin), characters.size())}, U""));
        // A ligature's whole advance falls on its first character and the others add 0. Advances
        // of 0.5 and 0.6 end up as 0, 0.5, 1.1 after the sum.
        for (const Glyph& glyph : m_paragraphs.back().glyphs)
            m_widthBefore[glyph.cluster + 1] += glyph.advance;
    }
    std::partial_sum(m_widthBefore.begin(), m_widthBefore.end(), m_widthBefore.begin());
}

bool ShapedText::HasMissingGlyph() const {
    // Symbols have glyph index 0 as well, so they must be told apart here.
    return std::ranges::any_of(m_paragraphs, [](const ShapedLine& line) {
        return std::ranges::any_of(line.glyphs,
                                   [](const Glyph& glyph) { return glyph.index == 0 && glyph.symbol < 0; });
    });
}

float ShapedText::NaturalWidth() const {
    return std::ranges::max_element(m_paragraphs, {}, &ShapedLine::width)->width;
}

std::vector<LineSpan> ShapedText::Wrap(float width) const {
    std::vector<LineSpan> lines;
    for (const ShapedLine& paragraph : m_paragraphs) {
        if (paragraph.width <= width + kSlack)
            lines.push_back(paragraph.span);
        else
            WrapParagraph(paragraph.span, width + kSlack, lines);
    }
    return lines;
}

void ShapedText::WrapParagraph(const LineSpan& paragraph, float width, std::vector<LineSpan>& lines) const {
    if (m_breaks.empty())
        m_breaks = LineBreaks(m_text.characters);
    for (size_t begin = paragraph.begin; begin < paragraph.end;) {
        size_t end = begin;
        // Takes the furthest break whose line still fits, not counting its trailing blanks. With
        // letters and blanks of 0.5 em and a width of 1, "aa bb" ends its first line at 3, is
        // stored as 0-2, and goes on from 3.
        for (auto next = std::ranges::upper_bound(m_breaks, begin); end < paragraph.end; ++next) {
            const size_t candidate = std::min(*next, paragraph.end);
            if (WidthOf(WithoutTrailingBlanks({begin, candidate})) > width)
                break;
            end = candidate;
        }
        const bool splitsWord = end == begin;
        // Not even the first piece fits, so it is split between characters. The first character is
        // taken whatever its width, or the outer loop would never advance.
        while (splitsWord && end < paragraph.end && (end == begin || WidthOf({begin, end + 1}) <= width))
            ++end;
        lines.push_back(WithoutTrailingBlanks({begin, end, splitsWord}));
        begin = end;
    }
}

LineSpan ShapedText::WithoutTrailingBlanks(LineSpan span) const {
    while (span.end > span.begin && m_text.characters[span.end - 1] == U' ')
        --span.end;
    return span;
}

ShapedLine ShapedText::Shape(const LineSpan& span) const {
    for (const ShapedLine& paragraph : m_paragraphs) {
        if (paragraph.span.begin == span.begin && paragraph.span.end == span.end)
            return paragraph;
    }
    return ShapeWith(span, U"");
}

ShapedLine ShapedText::ShapeCut(LineSpan span, float width) const {
    while (span.end > span.begin && WidthOf(span) + kEllipsisWidth > width)
        --span.end;
    return ShapeWith(WithoutTrailingBlanks(span), U"…");
}

ShapedLine ShapedText::ShapeWith(const LineSpan& span, std::u32string_view suffix) const {
    std::u32string characters = m_text.characters.substr(span.begin, span.end - span.begin).append(suffix);
    std::ranges::replace_if(
        characters, [](char32_t c) { return SymbolOf(c) >= 0; }, kNeutralStandIn);
    ShapedLine line{span, m_font->Shape(characters, m_rightToLeft)};
    for (Glyph& glyph : line.glyphs) {
        // The shaper counts from the start of the span. For the span 5-8 the ellipsis lands on
        // cluster 8, outside the span, so it is not looked up as a symbol.
        glyph.cluster += span.begin;
        if (const int symbol = glyph.cluster < span.end ? SymbolOf(m_text.characters[glyph.cluster]) : -1;
            symbol >= 0)
            glyph = {.cluster = glyph.cluster, .advance = kSymbolEms, .symbol = symbol};
        line.width += glyph.advance;
    }
    return line;
}

} // namespace engine
