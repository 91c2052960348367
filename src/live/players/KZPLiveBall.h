#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

class KZPLivePlayer;

/// The match ball: it follows the engine's ball, spins, and sits in a goalkeeper's or thrower's hand.
class KZPLiveBall : public Component {
public:
    sBallData m_pData;
    Ref<Object> m_kModel;       ///< with "Model_2D" and "Model_3D"
    Ref<Object> m_kModel_Debug; ///< the engine's own position, in development only
    Ref<Object> m_trmCameraDummy;
    Vec3 ballVal{0};
    eLiveCamMode m_curMode = eLiveCamMode::NewStatic;
    Vec3 m_kCalcPos{0};
    Ref<KZPLivePlayer> m_ballHasPlayer;

    /// Once per fixed step, before the engine moves on.
    void UpdateBall();
    void SetView(eLiveCamMode mode);
    void SetEnable(bool enable);

    void OnCreate() override;

private:
    /// In development, where the engine has the ball, even while a hand holds it.
    void ShowEnginePosition();

    bool m_bViewSet = false;
};

} // namespace prxm2
