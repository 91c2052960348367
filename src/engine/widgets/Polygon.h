#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

namespace engine {

/// A filled and outlined shape, every corner of which can be seen from the centre of its box, as in a radar
/// chart. Its colour is the fill.
class Polygon : public Graphic {
public:
    std::vector<Vec2> points; ///< as fractions of the box
    Color lineColor;
    float lineWidth = 0;
    bool spokes = false; ///< also draws a line from the centre to each corner

    /// Evenly spaced corners, clockwise from the top, each at that fraction of the way to the edge.
    void SetRadii(const std::vector<float>& radii);

    void Draw(Painter& painter) override;
};

} // namespace engine
