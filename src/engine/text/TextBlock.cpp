/*
 * Fits a shaped text into a room and answers where its glyphs are. The constructor tries ever
 * smaller sizes until the wrapped lines fit, then shapes the lines it keeps. Drawing, symbols,
 * highlights and the caret all go through ForEachGlyph, so they agree on every position. The block
 * keeps clusters but not the characters, so Draw and CaretAt must be given the text that it was
 * built from.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <limits>

#include "engine/base/Unicode.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// Capitals are centred in their line, which is what looks centred on a button.
constexpr float kCapitalHeight = 0.71f;

/// In ems. The blank above and below a block need not fit in its room.
constexpr float kSpareLeading = 0.3f;

// `linesAllowed` is at least 1 and never more than the number of lines, so it can serve as a count
// of lines to show.
struct Attempt {
    float size;
    std::vector<LineSpan> lines;
    size_t linesAllowed;
    bool fits;
};

// Works in ems. A room of 100 by 50 at size 20 is 5 by 2.5 ems; with a line height of 1.2 that is
// (2.5 + 0.3) / 1.2 = 2.33, so two lines are allowed.
Attempt TrySize(const ShapedText& text, const TextFit& fit, float size) {
    const Vec2 room = fit.room / size;
    Attempt attempt{size, text.Wrap(fit.wraps ? room.x : std::numeric_limits<float>::infinity())};
    const float linesInRoom =
        std::min<float>((room.y + kSpareLeading) / fit.lineHeight, attempt.lines.size());
    attempt.linesAllowed =
        std::max<size_t>(1, fit.maxLines > 0 ? std::min<float>(fit.maxLines, linesInRoom) : linesInRoom);
    // The room must hold a whole line, which linesAllowed cannot tell as it is raised to 1. A
    // split word also counts as not fitting, so a smaller size is tried before words are broken.
    attempt.fits = attempt.lines.size() <= attempt.linesAllowed && linesInRoom >= 1 &&
                   std::ranges::none_of(attempt.lines, [&](const LineSpan& line) {
                       return line.splitsWord || text.WidthOf(line) > room.x + 0.02f;
                   });
    return attempt;
}

Attempt LargestThatFits(const ShapedText& text, const TextFit& fit) {
    // Steps down by 1 and ends exactly on the smallest size: from 20 with a smallest of 17.5 it
    // tries 20, 19, 18 and 17.5. That last attempt is returned even if it does not fit.
    for (float size = fit.size;; size = std::max(size - 1, fit.smallestSize)) {
        if (Attempt attempt = TrySize(text, fit, size); attempt.fits || size <= fit.smallestSize)
            return attempt;
    }
}

} // namespace

TextBlock::TextBlock(const ShapedText& text, const TextFit& fit) : m_fit(fit) {
    const Attempt attempt = LargestThatFits(text, fit);
    const size_t count = fit.cuts ? attempt.linesAllowed : attempt.lines.size();
    const float width = fit.room.x / attempt.size;
    m_size = attempt.size;
    for (size_t index = 0; index < count; ++index) {
        const LineSpan& span = attempt.lines[index];
        // The last line shown gets an ellipsis when others are hidden after it, even if it fits
        // the width itself.
        const bool hidesMore = index + 1 == count && count < attempt.lines.size();
        const bool isCut = fit.cuts && (hidesMore || text.WidthOf(span) > width + 0.02f);
        m_lines.push_back(isCut ? text.ShapeCut(span, width) : text.Shape(span));
        m_width = std::max(m_width, m_lines.back().width * m_size);
        m_isCut = m_isCut || isCut;
    }
}

// A single line keeps the height of its full size, so that shrinking one label does not move its neighbours.
float TextBlock::HeightOf(const ShapedText& text, const TextFit& fit) {
    const Attempt attempt = LargestThatFits(text, fit);
    // One line shrunk from 20 to 16 with a line height of 1.2 still takes 24.
    return std::ceil(std::max(attempt.size * attempt.linesAllowed, fit.size) * fit.lineHeight);
}

template <typename Visit>
void TextBlock::ForEachGlyph(float align, Visit visit) const {
    float top = 0;
    for (const ShapedLine& line : m_lines) {
        // Lines are aligned within the widest line, not the room: at 0.5 a line of 60 in a block
        // of 100 starts at 20.
        float x = (m_width - line.width * m_size) * align;
        for (const Glyph& glyph : line.glyphs) {
            visit(glyph, Rect::At({x, top}, {glyph.advance * m_size, LineHeight()}));
            x += glyph.advance * m_size;
        }
        top += LineHeight();
    }
}

void TextBlock::Draw(Painter& painter, const ShapedText& text, Vec2 corner, float align, Color color,
                     bool plain) const {
    const auto& colors = text.Text().colors;
    // With a line of 24 and a size of 20 this is (24 + 14.2) / 2 = 19.1, which leaves 4.9 both
    // above and below the capitals.
    const float baseline = (LineHeight() + kCapitalHeight * m_size) / 2;
    // The clip is brought into the block's own coordinates to compare it with the cells. It is
    // grown by an em because only a cell's centre is tested, and a glyph may reach into view from
    // outside.
    const Rect view = painter.state.toPixels.Inverse()(painter.state.clip).Grown(m_size).Moved(-corner);
    ForEachGlyph(align, [&](const Glyph& glyph, const Rect& cell) {
        if (glyph.symbol >= 0)
            return;
        const bool isTagged = !plain && glyph.cluster < colors.size() && colors[glyph.cluster];
        if (view.Contains(cell.Center()))
            DrawGlyph(painter, glyph, corner + cell.min + Vec2(0, baseline), m_size,
                      isTagged ? *colors[glyph.cluster] * kWhite.WithAlpha(color.a) : color);
    });
}

std::vector<std::pair<int, Rect>> TextBlock::Symbols(Vec2 corner, float align) const {
    std::vector<std::pair<int, Rect>> symbols;
    ForEachGlyph(align, [&](const Glyph& glyph, const Rect& cell) {
        if (glyph.symbol >= 0)
            symbols.emplace_back(glyph.symbol, Rect::Around(corner + cell.Center(), Vec2(cell.Size().x)));
    });
    return symbols;
}

// The caret stands at the trailing edge of the character before it; at the start of a line, at the leading
// edge of the first one. Which side that is depends on the direction of that character's run.
Rect TextBlock::CaretAt(const ShapedText& text, size_t position, float align) const {
    size_t row = 0;
    while (row + 1 < m_lines.size() && m_lines[row + 1].span.begin <= position)
        ++row;
    const ShapedLine& line = m_lines[row];
    const bool atStart = position == line.span.begin;
    // Finds the nearest glyph that starts before the position, so a caret inside a ligature stands
    // at the edge of the whole ligature. At the start of a line it stays on the first character.
    size_t cluster = line.span.begin;
    for (const Glyph& glyph : line.glyphs)
        cluster = glyph.cluster < position ? std::max(cluster, glyph.cluster) : cluster;

    // Used for an empty line, which has no cells.
    float x = m_width * align;
    if (const std::vector<Rect> cells = Highlight(cluster, cluster + 1, align); !cells.empty()) {
        const char32_t character = text.Text().characters[cluster];
        const Direction direction = DirectionOf(character);
        const bool isDigit = character >= U'0' && character <= U'9';
        const bool rightToLeft = direction == Direction::Neutral ? text.IsRightToLeft() && !isDigit
                                                                 : direction == Direction::RightToLeft;
        // The right edge is the trailing one for left-to-right letters and the leading one for
        // right-to-left letters, which is when both flags are equal.
        x = rightToLeft == atStart ? cells.back().max.x : cells.front().min.x;
    }
    return Rect::At({x, LineHeight() * row}, {0, LineHeight()});
}

// Gives one cell per glyph, row by row and from left to right. A ligature is included only if its
// first character is in the range.
std::vector<Rect> TextBlock::Highlight(size_t begin, size_t end, float align) const {
    std::vector<Rect> cells;
    ForEachGlyph(align, [&](const Glyph& glyph, const Rect& cell) {
        if (glyph.cluster >= begin && glyph.cluster < end)
            cells.push_back(cell);
    });
    return cells;
}

} // namespace engine
