/*
 * Draws text and an icon from two cached stages: m_shaped holds the shaped text, and m_block holds
 * it fitted into the label's room. Setters that affect size go through Change, which drops the
 * shaping and asks for a new layout. Measuring needs the first stage alone, while layout and
 * drawing use both. The alignment is stored unmirrored and turned when it is read.
 */
#include "engine/widgets/Label.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Symbols.h"
#include "engine/widgets/Sprite.h"
#include "engine/xml/Layouts.h"

namespace engine {
namespace {

constexpr float kUsualShrink = 0.7f;
constexpr float kIconEms = 1.25f;
constexpr float kIconGapEms = 0.4f;

} // namespace

template <typename Value>
void Label::Change(Value& member, const Value& value) {
    // Setting the same value again costs neither shaping nor layout.
    if (member == value)
        return;
    member = value;
    // The block is left alone here, since Shaped drops it when it shapes again.
    m_shaped.reset();
    GetObject().InvalidateLayout();
}

void Label::SetText(std::string_view text) {
    if (text != m_text)
        Change(m_text, std::string(text));
}

void Label::SetFont(const std::string& name) {
    // The font is looked up before the name is stored, so a lookup that throws leaves the label as
    // it was.
    Font::Named(name, m_bold);
    Change(m_font, name);
}

void Label::SetBold(bool bold) {
    Change(m_bold, bold);
}

void Label::SetFontSize(float size) {
    Change(m_size, std::max(size, 1.f));
}

void Label::SetSmallestSize(float size) {
    Change(m_smallestSize, size);
}

void Label::SetLineHeight(float ems) {
    Change(m_lineHeight, std::max(ems, 0.5f));
}

void Label::SetWraps(bool wraps) {
    Change(m_wraps, wraps);
}

void Label::SetMaxLines(int count) {
    Change(m_maxLines, count);
    // This overrides an earlier SetWraps: 1 turns wrapping off, and any other count, 0 included,
    // turns it on.
    SetWraps(count != 1);
}

void Label::SetIcon(std::string_view sprite) {
    Change(m_icon, std::string(sprite));
}

void Label::SetIconSize(float size) {
    Change(m_iconSize, size);
}

Pivot Label::GetPivot() const {
    UpdateLayout();
    Vec2 alignment = m_alignment;
    // A hidden label has not been laid out, so its own placement may still be of the other direction.
    if (m_followsDirection && (IsShown() ? IsMirrored() : Canvas::IsRightToLeft()))
        alignment.x = 1 - alignment.x;
    // Pivots run row by row, three to a row: an alignment of (1, 0.5) is 1 * 3 + 2 = 5, which is
    // Right.
    return static_cast<Pivot>(static_cast<int>(alignment.y * 2) * 3 + static_cast<int>(alignment.x * 2));
}

void Label::SetPivot(Pivot pivot) {
    // The reverse of GetPivot: 5 gives column 2 and row 1, halved to (1, 0.5).
    m_alignment = Vec2(Index(pivot) % 3, Index(pivot) / 3) / 2.f;
    m_followsDirection = false;
}

void Label::SetAlignment(std::string_view words) {
    // An axis that no word names stays centred: "end" alone gives (1, 0.5), and "top start" gives
    // (0, 0).
    m_alignment = Vec2(0.5f);
    m_followsDirection = true;
    for (const std::string_view word : SplitWords(words)) {
        if (word == "start" || word == "end")
            m_alignment.x = word == "end";
        else if (word == "top" || word == "bottom")
            m_alignment.y = word == "bottom";
        else if (word != "center")
            ThrowBadValue(word, "an alignment");
    }
}

Vec2 Label::Alignment() const {
    return {m_followsDirection && IsMirrored() ? 1 - m_alignment.x : m_alignment.x, m_alignment.y};
}

const ShapedText& Label::Shaped() const {
    // The writing direction and the symbols can change without any setter of this label being
    // called, so they are compared at each use.
    if (!m_shaped || m_shapedRightToLeft != Canvas::IsRightToLeft() ||
        m_symbolsVersion != TextSymbolsVersion()) {
        m_shapedRightToLeft = Canvas::IsRightToLeft();
        m_symbolsVersion = TextSymbolsVersion();
        ColoredText text = ParseMarkup(m_text);
        ReplaceSymbols(text);
        m_shaped.emplace(std::move(text), GetFont(), m_shapedRightToLeft);
        // The old block was fitted from the shaping just replaced.
        m_block.reset();
    }
    return *m_shaped;
}

TextFit Label::FitFor(Vec2 room) const {
    // At size 16 the default is 11.2, rounded up to 12. The minimum below keeps it from exceeding
    // the size itself.
    const float smallest = m_smallestSize > 0 ? m_smallestSize : std::ceil(m_size * kUsualShrink);
    return {m_size,
            std::min(smallest, m_size),
            m_lineHeight,
            m_wraps,
            m_maxLines,
            true,
            glm::max(room - Vec2(IconRoom(), 0), 0.f)};
}

const TextBlock& Label::Block() const {
    const ShapedText& shaped = Shaped();
    // The small allowance absorbs rounding errors: 100.02 becomes 100, not 101, while 100.3 still
    // becomes 101. HeightFor rounds widths in the same way, so that measuring and drawing break
    // lines alike.
    const TextFit fit = FitFor(glm::ceil(ContentRect(GetObject()).Size() - 0.05f));
    if (!m_block || m_block->Fit() != fit)
        m_block.emplace(shaped, fit);
    return *m_block;
}

bool Label::IsCut() const {
    // The answer depends on the room, so pending layout is done first.
    UpdateLayout();
    return Block().IsCut();
}

float Label::IconSize() const {
    return m_icon.empty() ? 0 : m_iconSize > 0 ? m_iconSize : std::round(m_size * kIconEms);
}

float Label::IconRoom() const {
    // The gap is there only between an icon and a text. At size 16 the icon takes 20 and the gap
    // 6, so the text starts 26 further in.
    return IconSize() + (m_icon.empty() || m_text.empty() ? 0 : std::round(m_size * kIconGapEms));
}

float Label::NaturalWidth() const {
    // Shaped widths are in ems. Rounding up keeps a text given just this width from shrinking over
    // a fraction of a unit.
    return std::ceil(Shaped().NaturalWidth() * m_size) + IconRoom();
}

float Label::HeightFor(float width) const {
    // With no bound on the height, the width and the line limit alone shape the result. A tall
    // icon can still exceed the text.
    return std::max(TextBlock::HeightOf(Shaped(), FitFor({std::ceil(width - 0.05f), kUnbounded})),
                    IconSize());
}

// Fitting here keeps all shaping out of drawing.
void Label::OnLayout() {
    Block();
}

void Label::Draw(Painter& painter) {
    const TextBlock& block = Block();
    const Rect room = ContentRect(GetObject());
    const Vec2 alignment = Alignment();
    // The icon and the text are aligned as one piece, as tall as the taller of them.
    const Vec2 size(block.GetSize().x + IconRoom(), std::max(block.GetSize().y, IconSize()));
    const Rect whole = Rect::At(room.min + (room.Size() - size) * alignment, size);

    // When mirrored, the icon stands at the right end and the text starts at the left edge of the
    // whole.
    const float iconX = IsMirrored() ? whole.max.x - IconSize() / 2 : whole.min.x + IconSize() / 2;
    // Other sprites keep their own colours and take just the transparency.
    const Color iconColor = m_icon.starts_with("icon:") ? color : kWhite.WithAlpha(color.a);
    DrawSprite(painter, m_icon, Rect::Around({iconX, whole.Center().y}, Vec2(IconSize())), iconColor);

    const Vec2 corner(whole.min.x + (IsMirrored() ? 0 : IconRoom()),
                      whole.Center().y - block.GetSize().y / 2);
    // The shadow goes beneath the text and ignores colour tags. Its offset grows with the size: 2
    // units at size 24.
    if (shadow)
        block.Draw(painter, Shaped(), corner + Vec2(0, 1 + m_size / 24), alignment.x,
                   kBlack.WithAlpha(0.55f * color.a), true);
    block.Draw(painter, Shaped(), corner, alignment.x, color);
    for (const auto& [symbol, place] : block.Symbols(corner, alignment.x))
        DrawSprite(painter, SymbolSprite(symbol), place, kWhite.WithAlpha(color.a));
}

ENGINE_COMPONENT(Label, Graphic) {
    ENGINE_FIELDS(shadow);
    // In a layout, "text" is a key to be localized, while "literal" is shown as it stands.
    type.Property("text", [](Label& label, std::string_view key) { Layouts::Localize(label, key); });
    type.Property("literal", [](Label& label, std::string_view text) { label.SetText(text); });
    type.Property("icon", [](Label& label, std::string_view name) { label.SetIcon(RequireSprite(name)); });
    type.Property("align", [](Label& label, std::string_view words) { label.SetAlignment(words); });
    type.Property<&Label::SetFont>("font");
    type.Property<&Label::SetBold>("bold");
    type.Property<&Label::SetFontSize>("size");
    type.Property<&Label::SetSmallestSize>("minSize");
    type.Property<&Label::SetLineHeight>("lineHeight");
    type.Property<&Label::SetWraps>("wrap");
    type.Property<&Label::SetMaxLines>("lines");
    type.Property<&Label::SetIconSize>("iconSize");
}

} // namespace engine
