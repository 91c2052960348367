/*
 * Fills the shape as a fan of triangles from the centre of the box, then draws the outline and
 * spokes over them.
 */
#include "engine/widgets/Polygon.h"

#include <numbers>

#include "engine/draw/Painter.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Polygon::SetRadii(const std::vector<float>& radii) {
    points.clear();
    for (const float radius : radii) {
        // The points made so far give this corner's number: of four radii, the second is at a
        // quarter turn, and a radius of 1 puts it at (1, 0.5).
        const float angle = 2 * std::numbers::pi_v<float> * points.size() / radii.size();
        points.push_back(0.5f + 0.5f * radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
}

void Polygon::Draw(Painter& painter) {
    const Rect room = ContentRect(GetObject());
    // Wrapping the index joins the last corner to the first.
    const auto corner = [&](size_t index) { return room.PointAt(points[index % points.size()]); };
    for (size_t index = 0; index < points.size(); ++index)
        painter.FillPolygon(std::array{room.Center(), corner(index), corner(index + 1)}, std::array{color});
    for (size_t index = 0; index < points.size() && lineWidth > 0; ++index) {
        painter.DrawLine(corner(index), corner(index + 1), lineWidth, lineColor);
        if (spokes)
            painter.DrawLine(room.Center(), corner(index), lineWidth, lineColor);
    }
}

ENGINE_COMPONENT(Polygon, Graphic) {
    ENGINE_FIELDS(points, lineColor, lineWidth, spokes);
    type.Property<&Polygon::SetRadii>("radii");
}

} // namespace engine
