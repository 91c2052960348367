#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Flies the camera of a tool scene: Q and E down and up, W A S D or the arrows along the ground, and a drag
/// with the first button turns it.
class CameraController : public Component {
public:
    float speed = 5;

    void OnFrame() override;

private:
    Vec2 m_lastPointer{0};
    bool m_turning = false;
};

} // namespace prxm2
