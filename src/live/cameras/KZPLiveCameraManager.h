// Stand-in until the owner's version lands.
#pragma once

#include "core/Settings.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/scene/RunState.h"

namespace prxm2 {

class KZPLiveCameraManager {
public:
    static KZPLiveCameraManager& inst() { return RunState<KZPLiveCameraManager>(); }

    Ref<Camera3D> m_curCamera;
};

} // namespace prxm2
