#include "engine/base/Unicode.h"
#include "engine/draw/Art.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kIconSize = 24;

class IconArt final : public Art {
public:
    explicit IconArt(const Glyph& glyph) : m_glyph(glyph) {}

    Vec2 NaturalSize() const override { return Vec2(kIconSize); }

    // An icon fills its em square, which stands on the baseline.
    void Draw(Painter& painter, const Rect& rect, Color color) const override {
        const float side = std::min(rect.Width(), rect.Height());
        DrawGlyph(painter, m_glyph, rect.Center() + Vec2(-side, side) / 2.f, side, color);
    }

private:
    Glyph m_glyph;
};

} // namespace

// The font joins the letters of an icon's name into its one glyph.
std::unique_ptr<Art> MakeIcon(std::string_view name) {
    const std::vector<Glyph> glyphs = Font::Named("icons").Shape(DecodeUtf8(name), false);
    return name.size() > 1 && glyphs.size() == 1 ? std::make_unique<IconArt>(glyphs.front()) : nullptr;
}

} // namespace engine
