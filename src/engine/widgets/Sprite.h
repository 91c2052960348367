#pragma once

#include <string>

#include "engine/draw/Graphic.h"

namespace engine {

class Art;

/// Shows a sprite by name (Sprites.h), tinted by its colour. An empty or unknown name draws nothing.
class Sprite : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    enum class Fill { Horizontal, Vertical, Radial };

    Fit fit = Fit::Contain;
    Fill fill = Fill::Horizontal; ///< from the start edge, from the bottom, or clockwise from the top
    float fillAmount = 1;
    bool mirrored = false; ///< turns over in right-to-left layouts, as an arrow should

    const std::string& GetSprite() const { return m_name; }
    void SetSprite(std::string_view name);

    /// The sprite that fills an object's whole box behind its other graphics, added if there is none.
    static Sprite& BackgroundOf(Object& object);

    void Draw(Painter& painter) override;
    float NaturalWidth() const override;
    float HeightFor(float width) const override;
    bool IsBackground() const override { return m_isBackground; }

private:
    Vec2 NaturalSize() const;

    std::string m_name;
    const Art* m_art = nullptr;
    bool m_isBackground = false;
};

/// Gives the name back, or throws DataError when it is neither empty nor a sprite's.
std::string_view RequireSprite(std::string_view name);

/// The largest rectangle of a shape that fits in `room`, or the smallest that covers it.
Rect FitInto(Vec2 shape, const Rect& room, Sprite::Fit fit);

/// Draws the sprite of that name, if there is one, as large as fits in `room`.
void DrawSprite(Painter& painter, std::string_view name, const Rect& room, Color color);

} // namespace engine
