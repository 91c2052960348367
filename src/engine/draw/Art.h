#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/Painter.h"

namespace engine {

/// What a sprite name stands for: something that can be drawn sharply at any size.
class Art {
public:
    virtual ~Art() = default;

    /// In canvas units. Zero for art that has no shape of its own and fills whatever it is given.
    virtual Vec2 NaturalSize() const = 0;

    /// Stretched over `rect`, and tinted.
    virtual void Draw(Painter& painter, const Rect& rect, Color color) const = 0;

    /// Only the sector that starts at twelve o'clock and runs clockwise for that fraction of a turn.
    virtual void DrawSector(Painter& painter, const Rect& rect, Color color, float /*fraction*/) const {
        Draw(painter, rect, color);
    }
};

/// A rectangle with rounded corners, described by the theme.
struct ShapeStyle {
    float radius = 0; ///< cut to half the shorter side, so a large one makes a pill or a disc
    Paint fill = kClear;
    float border = 0;
    Paint line = kClear;
    float blur = 0; ///< of the shadow
    float drop = 0; ///< how far down the shadow lies
    Color shadow = kClear;
};

struct PictureOptions {
    std::optional<Rect> crop; ///< in the file's pixels
    bool round = false;       ///< cropped to a disc
    float slice = 0;          ///< the thickness of the borders that do not stretch
};

std::unique_ptr<Art> MakeShape(const ShapeStyle& style);

/// An SVG, PNG or JPEG file, read when first needed. One that cannot be read is logged and draws nothing.
std::unique_ptr<Art> MakePicture(std::filesystem::path file, const PictureOptions& options = {});
std::unique_ptr<Art> MakeSvg(std::string text);

/// A glyph of the icon font, by its name there. Null when there is no such icon.
std::unique_ptr<Art> MakeIcon(std::string_view name);

} // namespace engine
