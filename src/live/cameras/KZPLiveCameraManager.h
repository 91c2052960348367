// Stand-in until the owner's version lands.
#pragma once

#include "core/Settings.h"
#include "core/Singleton.h"
#include "engine/draw3d/Camera3D.h"

namespace prxm2 {

class KZPLiveCameraManager : public Singleton<KZPLiveCameraManager> {
public:
    eLiveCamMode m_curCameraType = eLiveCamMode::NewStatic;
    Camera3D* m_curCamera = nullptr;

    void InitCamera() {}
    void ChangeCameraMode(eLiveCamMode mode) { m_curCameraType = mode; }
    void EnableCamera(bool) {}
    void UpdateCamera() {}
};

} // namespace prxm2
