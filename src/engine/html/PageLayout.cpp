/*
 * Finishes a recorded page and puts it to use. ApplyDirection takes words placed from left to
 * right, reverses the runs that read against the page, shapes every word and mirrors a
 * right-to-left page. Draw and LinkAt then work on the result, in the page's own coordinates.
 * ApplyDirection must run once, before both: it fills the glyphs, and would take its own output
 * for left-to-right input.
 */
#include "engine/html/PageLayout.h"

#include <algorithm>
#include <span>

#include "engine/base/Unicode.h"

namespace engine {
namespace {

constexpr float kLinkReach = 8;         ///< a finger need not hit the letters themselves
constexpr float kUnderlineDrop = 0.14f; ///< in ems

Direction DirectionOf(const PageWord& word) {
    for (const char32_t character : word.text) {
        if (const Direction direction = engine::DirectionOf(character); direction != Direction::Neutral)
            return direction;
    }
    return Direction::Neutral;
}

// On the same line and touching, give or take a pixel: after a word ending at 50, one starting at
// 51 follows and one at 52 does not.
bool Follows(const PageWord& before, const PageWord& word) {
    return std::abs(word.rect.min.x - before.rect.max.x) <= 1 && word.rect.min.y < before.rect.max.y;
}

/// How many words from the first belong to its run. Neutral ones do only between two of its direction.
size_t RunLength(std::span<const PageWord> words) {
    const Direction direction = DirectionOf(words.front());
    size_t length = 1;
    for (size_t next = 1; next < words.size() && Follows(words[next - 1], words[next]); ++next) {
        const Direction own = DirectionOf(words[next]);
        // A trailing neutral word stays out: right, blank, right, blank, left gives 3, as no word
        // of the run's direction comes after the second blank.
        if (own == direction)
            length = next + 1;
        else if (own != Direction::Neutral)
            break;
    }
    return length;
}

/// Mirrors a rectangle within a stretch, given by the sum of its two ends.
void Flip(Rect& rect, float ends) {
    rect = {{ends - rect.max.x, rect.min.y}, {ends - rect.min.x, rect.max.y}};
}

void DrawWord(Painter& painter, const PageWord& word) {
    const float baseline = word.rect.min.y + word.ascent;
    Vec2 pen(word.rect.min.x, baseline);
    for (const Glyph& glyph : word.glyphs) {
        DrawGlyph(painter, glyph, pen, word.size, word.color);
        pen.x += glyph.advance * word.size;
    }
    if (word.underlined) {
        const Vec2 start(word.rect.min.x, baseline + kUnderlineDrop * word.size);
        painter.FillRect(Rect::At(start, {word.rect.Width(), 1}), word.color);
    }
}

} // namespace

void PageLayout::ApplyDirection(bool rightToLeft) {
    const Direction opposite = rightToLeft ? Direction::LeftToRight : Direction::RightToLeft;
    for (std::span<PageWord> rest = words; !rest.empty();) {
        const bool isOpposite = DirectionOf(rest.front()) == opposite;
        const std::span<PageWord> run = rest.first(isOpposite ? RunLength(rest) : 1);
        const float ends = run.front().rect.min.x + run.back().rect.max.x;
        // Reverses the order within the run's stretch: in 0 to 70, a word at 0 to 30 goes to 40 to
        // 70. On a right-to-left page 400 wide, the mirroring below then puts it at 330 to 360, so
        // left-to-right words keep their order there. A run of one stays in place.
        for (PageWord& word : run) {
            Flip(word.rect, ends);
            // Neutral words inside a reversed run take its direction, others the page's.
            word.glyphs = word.font->Shape(word.text, rightToLeft != isOpposite);
        }
        rest = rest.subspan(run.size());
    }
    if (!rightToLeft)
        return;
    for (PageWord& word : words)
        Flip(word.rect, size.x);
    for (PageBox& box : boxes)
        Flip(box.rect, size.x);
}

const std::string* PageLayout::LinkAt(Vec2 point) const {
    // An exact hit is tried first, so that the reach of a link listed earlier cannot take a tap on
    // its neighbour.
    for (const float reach : {0.f, kLinkReach}) {
        const auto found = std::ranges::find_if(words, [&](const PageWord& word) {
            return !word.link.empty() && word.rect.Grown(reach).Contains(point);
        });
        if (found != words.end())
            return &found->link;
    }
    return nullptr;
}

void PageLayout::Draw(Painter& painter) const {
    const Rect view = painter.state.toPixels.Inverse()(painter.state.clip);
    for (const PageBox& box : boxes) {
        if (!box.rect.Intersection(view).IsEmpty())
            MakeShape(box.style)->Draw(painter, box.rect, kWhite);
    }
    for (const PageWord& word : words) {
        if (!word.rect.Intersection(view).IsEmpty())
            DrawWord(painter, word);
    }
}

} // namespace engine
