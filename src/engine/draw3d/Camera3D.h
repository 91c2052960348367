#pragma once

#include <memory>

#include "engine/draw/Surface.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Object.h"

namespace engine {

/// Draws the shown meshes of its layers that lie in its view, every frame while it is shown, from where its
/// object stands and looking along its forward: the opaque ones, and then the transparent ones from far to
/// near, and last, when it sees layer 0, the debug lines (DebugLines.h). It draws into the window, under the
/// canvas, or into its own surface when it has a resolution.
/// Cameras draw in the order of their depth. Of those that draw into the window, only the first clears it;
/// the others clear only the depth, so that their pictures lie over it.
///
/// Within a frame, the cameras with a surface draw first, then the flat cameras (engine/draw/Camera), then
/// the cameras of the window, so that a flat camera films a 3D camera's picture of the same frame, and a
/// camera of the window shows both. A camera with a surface that shows a flat camera's picture shows the one
/// of the frame before.
class Camera3D : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;     ///< vertical, in degrees, when in perspective: from above 0 to below 180
    float orthographicSize = 5; ///< half the height of the world seen, when orthographic: above 0
    float nearPlane = 0.3f;     ///< above 0
    float farPlane = 1000;      ///< beyond the near plane
    int layerMask = -1;         ///< bit n sees layer n
    Color clearColor = kBlack;
    int depth = 0;      ///< the lower draws first
    Vec2 resolution{0}; ///< zero for the window

    /// The planes, field and size that it films with: its own, or the nearest sane ones where those are out
    /// of their ranges (a default for one that is not a number).
    struct Lens {
        float fieldOfView;
        float orthographicSize;
        float nearPlane;
        float farPlane;
    };
    Lens SaneLens() const;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1) != 0; }

    /// Its surface, the same for as long as the resolution stays. Null while it draws into the window.
    std::shared_ptr<Surface> Target();

    /// Draws now and gives the pixels, top row first. They are empty when there is nothing to draw with.
    Image Capture();

    /// The size in pixels of the picture it draws.
    Size PictureSize() const;

    glm::mat4 WorldToView() const;
    glm::mat4 ViewToClip() const;

    /// The fraction of its picture's height that a ball of that radius around a world point spans, now;
    /// very large for one at or behind the eye.
    float ScreenHeight(Vec3 center, float radius) const;

    /// Where a world point falls in its picture, now.
    space::PicturePoint Project(Vec3 world) const;

    /// The same point on the canvas, for a camera of the window; in the surface's pixels for one that has its
    /// own.
    Vec2 ToCanvas(const space::PicturePoint& point) const;

    struct Rendered {
        bool intoWindow = false; ///< whether any camera drew into the window
        int drawCalls = 0;       ///< the shadows' included
    };

    enum class Targets { Surfaces, Window };

    /// Lets every shown camera that draws into those targets draw.
    static Rendered RenderAllShown(Renderer& renderer, Targets targets);

    void OnShow() override;
    void OnHide() override;

private:
    /// Gives the number of draw calls. `clear` clears the colour of the picture, not only its depth.
    int Render(Renderer& renderer, bool clear);

    FilmedSurface m_target;
};

} // namespace engine
