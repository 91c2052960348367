#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace prxm2 {

/// Writes a portrait's SVG document. It is 112 units square, with x = 0 down the middle of the face.
class Sketch {
public:
    struct Gradient {
        Vec2 from;
        Color start;
        Vec2 to;
        Color end;
    };

    Sketch();

    // A path is the text of an SVG "d" attribute.
    void Fill(std::string_view path, Color color);
    void Fill(std::string_view path, const Gradient& gradient);
    void Stroke(std::string_view path, Color color, float width);
    void Oval(Vec2 center, Vec2 radii, Color color);
    void Glow(Vec2 center, Vec2 radii, Color color); ///< an oval that fades towards its edge

    /// Whatever `draw` draws is scaled about a point.
    template <typename Draw>
    void Scaled(Vec2 scale, Vec2 about, Draw&& draw) {
        Placed(about - about * scale, scale, draw);
    }

    /// Whatever `draw` draws is scaled, and has its origin at `origin`.
    template <typename Draw>
    void Placed(Vec2 origin, Vec2 scale, Draw&& draw) {
        BeginGroup(origin, scale);
        draw();
        m_text += "</g>";
    }

    /// The same on both sides of the face.
    template <typename Draw>
    void Paired(Vec2 origin, Vec2 scale, Draw&& draw) {
        Placed(origin, scale, draw);
        Placed(origin * Vec2(-1, 1), scale * Vec2(-1, 1), draw);
    }

    std::string Finish() const { return m_text + "</g></svg>"; }

private:
    void BeginGroup(Vec2 origin, Vec2 scale);

    std::string m_text;
    int m_gradients = 0;
};

/// A path from a first point through cubic curves, each given as two handles and an end.
std::string Curves(std::initializer_list<Vec2> points);

/// The same for the right half of a shape, which the path closes with its mirror image.
std::string Symmetric(std::initializer_list<Vec2> points);

} // namespace prxm2
