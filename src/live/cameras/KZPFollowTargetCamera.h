#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Follows one player, as the low camera follows the ball: the scorer during his celebration. Its parent
/// goes where the player stands, and `camPivot`, beside it, is the point it aims from.
class KZPFollowTargetCamera : public Component {
public:
    Ref<Object> Target;
    Ref<Object> camPivot;

    /// Shows it, when it has someone to follow.
    void SetStartup();

    void OnFixedStep() override;
};

/// Widens its camera on screens taller than 16:9, so the pitch keeps its width.
class KZPLive2DRatio : public Component {
public:
    void OnStart() override;
};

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
