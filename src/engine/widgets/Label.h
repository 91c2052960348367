#pragma once

#include <optional>
#include <string>

#include "engine/draw/Graphic.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Where a label's text stands in its box.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Text with colour tags, and perhaps an icon before it. Where the text does not fit it shrinks, and only
/// then is cut short. It is shaped again only when it or its room changes.
class Label : public Graphic {
public:
    bool shadow = false;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    const std::string& FontName() const { return m_font; }
    const Font& GetFont() const { return Font::Named(m_font, m_bold); }
    float FontSize() const { return m_size; }
    void SetFont(const std::string& name); ///< one of the theme's
    void SetBold(bool bold);
    void SetFontSize(float size);

    /// How small it may shrink; by default to 70 % of its size.
    void SetSmallestSize(float size);
    void SetLineHeight(float ems);
    void SetWraps(bool wraps);
    void SetMaxLines(int count); ///< more than one also makes it wrap

    /// A sprite before the text. One of the icon font takes the text's colour.
    void SetIcon(std::string_view sprite);
    void SetIconSize(float size);

    /// The pivot as seen: a layout's "start" and "end" follow the writing direction until one is set here.
    Pivot GetPivot() const;
    void SetPivot(Pivot pivot);
    void SetAlignment(std::string_view words); ///< such as "top start"

    /// For checks that a screen is readable.
    bool IsCut() const;
    bool HasMissingGlyph() const { return Shaped().HasMissingGlyph(); }

    void Draw(Painter& painter) override;
    float NaturalWidth() const override;
    float HeightFor(float width) const override;
    void OnLayout() override;

private:
    template <typename Value>
    void Change(Value& member, const Value& value);

    const ShapedText& Shaped() const;
    const TextBlock& Block() const;
    TextFit FitFor(Vec2 room) const;
    float IconSize() const;
    float IconRoom() const;
    Vec2 Alignment() const;

    std::string m_text;
    std::string m_font = "text";
    std::string m_icon;
    float m_size = 16;
    float m_smallestSize = 0;
    float m_iconSize = 0;
    float m_lineHeight = 1.3f;
    int m_maxLines = 0;
    bool m_bold = false;
    bool m_wraps = false;
    Vec2 m_alignment{0, 0.5f};
    bool m_followsDirection = true;

    mutable std::optional<ShapedText> m_shaped;
    mutable bool m_shapedRightToLeft = false;
    mutable int m_symbolsVersion = 0;
    mutable std::optional<TextBlock> m_block;
};

} // namespace engine
