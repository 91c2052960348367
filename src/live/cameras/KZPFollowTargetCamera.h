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

} // namespace prxm2
