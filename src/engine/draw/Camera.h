#pragma once

#include "engine/draw/Surface.h"
#include "engine/scene/Object.h"

namespace engine {

/// Films a subtree into a surface, every frame while it is shown. The subject's height fills the picture.
/// Mark the subject `offscreen` to keep it off the canvas.
class Camera : public Component {
public:
    Ref<Object> subject; ///< its own object when empty
    Vec2 resolution{256};

    /// The same surface for as long as the resolution stays.
    const std::shared_ptr<Surface>& Target();

    /// Films now and gives the pixels. They are empty when there is nothing to draw with.
    Image Capture();

    static void RenderAllShown();

    void OnShow() override;
    void OnHide() override;

private:
    Renderer* Render();

    FilmedSurface m_target;
};

} // namespace engine
