// How a TextInput shows its text, caret and selection.

#include <algorithm>

#include "engine/base/EnumName.h"
#include "engine/base/Unicode.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
// A full cycle: lit for the first 0.55 seconds, dark for the rest.
constexpr double kBlinkSeconds = 1.1;

} // namespace

// Keeps two stages. The shaped text lasts until Refresh drops it, while the block of lines is also
// rebuilt when the font size, the wrapping or the room changes. New shaped text discards the
// block, which was laid out from the old one.
const TextBlock& TextInput::Block() {
    if (!m_shaped) {
        m_shaped.emplace(ColoredText{DecodeUtf8(ShownText())}, Hint().GetFont(), Canvas::IsRightToLeft());
        m_block.reset();
    }
    const float size = Hint().FontSize();
    const TextFit fit{.size = size,
                      .smallestSize = size,
                      .wraps = m_editor.multiline,
                      .cuts = false,
                      .room = ContentRect(GetObject()).Size()};
    if (!m_block || m_block->Fit() != fit)
        m_block.emplace(*m_shaped, fit);
    return *m_block;
}

Vec2 TextInput::Alignment() const {
    const size_t pivot = Index(Hint().GetPivot());
    // Reads the pivot as a cell in a grid of three by three, row by row: 5 is column 2 of row 1,
    // which gives (1, 0.5).
    return Vec2(pivot % 3, pivot / 3) / 2.f;
}

Rect TextInput::CaretRect() {
    const TextBlock& block = Block();
    // ShownText puts the unfinished text in at the editor's caret, so the visible caret stands
    // after it.
    return block.CaretAt(*m_shaped, m_editor.Caret() + DecodeUtf8(m_composing).size(), Alignment().x);
}

// A text that fits stands where it is aligned. A longer one moves no further than keeps the caret in view.
Vec2 TextInput::ScrollToCaret() {
    const Rect room = ContentRect(GetObject());
    const Vec2 spare = room.Size() - Block().GetSize();
    const Rect caret = CaretRect();
    for (const int axis : {kX, kY}) {
        float& corner = m_corner[axis];
        if (spare[axis] >= 0 || !HasFocus()) {
            corner = room.min[axis] + spare[axis] * Alignment()[axis];
            continue;
        }
        // Moves the text just far enough. In a room from 0 to 100, a caret from 130 to 132 within
        // the text and a corner at 0 give min(0, 100 - 132) = -32.
        corner =
            std::max(std::min(corner, room.max[axis] - caret.max[axis]), room.min[axis] - caret.min[axis]);
        // Leaves no gap at either end after text was deleted: with a text of 150 in that room, the
        // corner stays between -50 and 0.
        corner = std::clamp(corner, room.min[axis] + spare[axis], room.min[axis]);
    }
    return m_corner;
}

void TextInput::MoveCaretToPointer(bool extend) {
    // The editor's stops do not count unfinished text, so it must become part of the text before
    // they are compared with what is shown.
    FinishComposing();
    // ScrollToCaret also rebuilds the shaped text and the block, which the lambda below reads
    // directly.
    const Vec2 point = ToCanvas(GetObject()).Inverse()(Input::PointerPosition()) - ScrollToCaret();
    const float align = Alignment().x;
    // Pairs compare by their first part, so a stop in the pointer's row wins however far to the
    // side, over a nearer one in another row. The clamp gives a pointer above or below the text
    // the first or last row; the 1 is taken off because a row's lower edge is not part of it.
    const auto distance = [&](size_t stop) {
        const Rect caret = m_block->CaretAt(*m_shaped, stop, align);
        const float row = std::clamp(point.y, 0.f, m_block->GetSize().y - 1);
        return std::pair(row < caret.min.y || row >= caret.max.y, std::abs(caret.min.x - point.x));
    };
    m_editor.MoveTo(std::ranges::min(m_editor.Stops(), {}, distance), extend);
    m_lastEditTime = Time::RealNow();
}

void TextInput::Draw(Painter& painter) {
    // Must come first, as it fills m_shaped and m_block for the drawing below.
    const Vec2 corner = ScrollToCaret();
    const float align = Alignment().x;
    if (HasFocus())
        DrawSprite(painter, focusFrame, Bounds(), kWhite);
    // The extra width keeps a caret at the very edge from being cut.
    painter.ClipTo(ContentRect(GetObject()).Grown(kCaretWidth));
    if (HasFocus()) {
        // OnText removes the selection when composing begins, so this then marks the unfinished
        // text instead.
        const size_t end = m_editor.SelectionEnd() + DecodeUtf8(m_composing).size();
        for (const Rect& cell : m_block->Highlight(m_editor.SelectionBegin(), end, align))
            painter.FillRect(cell.Moved(corner), accent.WithAlpha(0.35f));
    }
    m_block->Draw(painter, *m_shaped, corner, align, color);
    if (HasFocus() && std::fmod(Time::RealNow() - m_lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Rect caret = CaretRect().Moved(corner);
        painter.FillRect(Rect::Around(caret.Center(), {kCaretWidth, caret.Height()}), accent);
    }
}

} // namespace engine
