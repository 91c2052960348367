#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine {

/// The surface that layouts fill: of a fixed width in units, as high as the window's shape allows, and
/// scaled to the window with bars where the shapes differ.
class Canvas {
public:
    struct Shape {
        float width = 1280;
        float minHeight = 590;
        float maxHeight = 960;
    };

    static void SetShape(const Shape& shape);
    static void FollowWindow(Size pixels);

    static Vec2 GetSize();
    static Rect Bounds() { return {Vec2(0), GetSize()}; }
    static Affine ToPixels();

    /// Mirrors every box that does not opt out.
    static void SetRightToLeft(bool rightToLeft);
    static bool IsRightToLeft();

private:
    void Refit();

    Shape m_shape;
    Size m_window{1280, 720};
    Vec2 m_size{1280, 720};
    Affine m_toPixels;
    bool m_rightToLeft = false;
};

/// Places whatever changed since the last call. The engine calls it before drawing and before hit tests,
/// and so do the questions below. It costs nothing when nothing changed.
void UpdateLayout();

/// How many boxes have been measured or arranged in this run.
std::int64_t LayoutWorkDone();

/// An object's own space runs from (0, 0) at its top left corner to its size. A hidden object keeps the
/// place that it last had.
Vec2 SizeOf(const Object& object);
Affine ToCanvas(const Object& object);
Rect CanvasRect(const Object& object);

/// Sets the object's position so that its centre lies on a point of the canvas.
void MoveCenterTo(Object& object, Vec2 point);

/// From the object's own space to its parent's, as last laid out.
Affine ToParent(const Object& object);

/// Its own space less its padding, as last laid out.
Rect ContentRect(const Object& object);

} // namespace engine
