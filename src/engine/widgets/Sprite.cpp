/*
 * Draws a named picture in its object's box, fitted, partly filled or turned over, and tells the
 * layout how large it would like to be. The free functions at the end serve widgets that hold only
 * a sprite's name: RequireSprite checks it when a property is set, and DrawSprite looks it up at
 * each draw.
 */
#include "engine/widgets/Sprite.h"

#include "engine/draw/Art.h"
#include "engine/draw/Sprites.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Sprite::SetSprite(std::string_view name) {
    if (name == m_name)
        return;
    // Taken before the art changes. Swapping sprites that report the same size leaves the layout
    // alone.
    const Vec2 before = NaturalSize();
    m_name = name;
    m_art = name.empty() ? nullptr : Sprites::Find(name);
    if (NaturalSize() != before)
        GetObject().InvalidateLayout();
}

// Only sprites made here carry the background flag, so repeated calls return the same one and an
// ordinary sprite on the object is not taken over.
Sprite& Sprite::BackgroundOf(Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* sprite = dynamic_cast<Sprite*>(component.get()); sprite && sprite->m_isBackground)
            return *sprite;
    }
    Sprite& sprite = object.Add<Sprite>();
    sprite.m_isBackground = true;
    sprite.fit = Fit::Stretch;
    return sprite;
}

void Sprite::Draw(Painter& painter) {
    if (!m_art || fillAmount <= 0)
        return;
    // A background ignores the padding that holds other graphics in.
    const Rect room = m_isBackground ? Bounds() : ContentRect(GetObject());
    const Rect rect = FitInto(m_art->NaturalSize(), room, fit);
    // Cover makes the picture larger than the room on one axis, and the rest must not show.
    if (fit == Fit::Cover)
        painter.ClipTo(room);
    // A rectangular clip cannot cut a sector, so the art draws it itself, and the turning over
    // below does not apply.
    if (fillAmount < 1 && fill == Fill::Radial)
        return m_art->DrawSector(painter, rect, color, fillAmount);
    // What is cut away: a picture 100 wide at 0.3 loses 70 at its end edge. A vertical fill loses
    // it at the top.
    if (const Vec2 empty = rect.Size() * (1 - fillAmount); fillAmount < 1)
        painter.ClipTo(rect.Inside(fill == Fill::Vertical ? Insets{{0, empty.y}}
                                                          : Insets{{}, {empty.x, 0}}.Mirrored(IsMirrored())));
    if (mirrored && IsMirrored())
        painter.state.toPixels = painter.state.toPixels * Affine{{-1, 0, 0, 1}, {2 * rect.Center().x, 0}};
    m_art->Draw(painter, rect, color);
}

// A sprite whose box is fixed is not asked for its size, which would read its file before it is ever seen.
Vec2 Sprite::NaturalSize() const {
    const auto isFixed = [](const Length& length) { return length.unit == Length::Unit::Fixed; };
    const bool matters = m_art && !m_isBackground && !std::ranges::all_of(GetObject().GetBox().size, isFixed);
    return matters ? m_art->NaturalSize() : Vec2(0);
}

float Sprite::NaturalWidth() const {
    const Vec2 size = NaturalSize();
    const Length& height = GetObject().GetBox().size[kY];
    // A fixed height sets the width by the art's proportions: art of 200 by 100 in a height of 50
    // asks for 100.
    return height.unit == Length::Unit::Fixed && size.y > 0 ? height.value * size.x / size.y : size.x;
}

float Sprite::HeightFor(float width) const {
    const Vec2 size = NaturalSize();
    const bool widthIsGiven = GetObject().GetBox().size[kX].unit != Length::Unit::Content;
    // A width taken from the content only shrinks the art, while a given one may also enlarge it.
    // For art of 100 by 50 and a width of 200, the height is 50 in the first case and 100 in the
    // second.
    return size.x > 0 && (widthIsGiven || width < size.x) ? width * size.y / size.x : size.y;
}

std::string_view RequireSprite(std::string_view name) {
    if (!name.empty() && !Sprites::Has(name))
        ThrowBadValue(name, "a sprite");
    return name;
}

Rect FitInto(Vec2 shape, const Rect& room, Sprite::Fit fit) {
    if (fit == Sprite::Fit::Stretch || shape.x <= 0 || shape.y <= 0)
        return room;
    // For a shape of 100 by 50 in a room of 200 by 200 the scales are 2 and 4: Contain gives 200
    // by 100, Cover 400 by 200. The test above keeps zero sizes out of the division.
    const Vec2 scales = room.Size() / shape;
    const float scale =
        fit == Sprite::Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    return Rect::Around(room.Center(), shape * scale);
}

void DrawSprite(Painter& painter, std::string_view name, const Rect& room, Color color) {
    if (const Art* art = name.empty() ? nullptr : Sprites::Find(name))
        art->Draw(painter, FitInto(art->NaturalSize(), room, Sprite::Fit::Contain), color);
}

ENGINE_COMPONENT(Sprite, Graphic) {
    ENGINE_FIELDS(fit, fill, fillAmount, mirrored);
    type.Property("sprite",
                  [](Sprite& sprite, std::string_view name) { sprite.SetSprite(RequireSprite(name)); });
}

} // namespace engine
