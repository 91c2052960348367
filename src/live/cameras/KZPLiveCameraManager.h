#pragma once

#include <array>
#include <functional>

#include "core/Settings.h"
#include "core/Singleton.h"
#include "engine/base/EnumName.h"
#include "engine/draw3d/Camera3D.h"
#include "live/marshalling/EngineRecords.h"
#include "ui/Ids.h"

namespace prxm2 {

class KZPTweenCamera;
class KZPFollowTargetCamera;

/// One follow camera of the match and the limits within which it follows the ball.
class KZPLiveCamera : public Component {
public:
    Ref<Camera3D> mCamera; ///< the camera on its object
    eLiveCamMode m_eMode = eLiveCamMode::Dynamic1;
    float smooth = 3;
    float m_limitHeight = 5;
    float m_limitForward = 15;
    float m_limitBound = 30;
    float m_limitBoundUpDown = 30;

    void OnCreate() override;
};

/// What the cameras read of the running match: the live manager's ball, state and players, unless a test
/// gives its own. Without a ball no camera follows anything.
struct sLiveCameraFeed {
    std::function<Vec3()> ballPosition;       ///< the engine's ball, `m_pData.kPos` of the live ball
    std::function<Object*()> ballCameraDummy; ///< the ball's `m_trmCameraDummy`, which the cameras move
    std::function<bool(ePlayState state, bool bDuration)> isValidCurPlayMode;
    std::function<const sGameState&()> gameState;
    std::function<Object*(int index)> livePlayer;   ///< the object of that live player, or null
    std::function<void(int index)> triggerCelemony; ///< "Trigger_Celemony" on that player's model
};

/// Chooses the camera that shows the match and moves it: one of four follow cameras, the path camera at
/// kick-offs, goal kicks and the final whistle, or the camera that follows a scorer. The path camera also
/// flies each menu's backdrop move over the stadium.
class KZPLiveCameraManager : public Singleton<KZPLiveCameraManager> {
public:
    std::array<Ref<KZPLiveCamera>, Index(eLiveCamMode::Num)> m_CameraList;
    Ref<KZPTweenCamera> m_tweenCam;
    Ref<KZPFollowTargetCamera> mPlayerCameraRoot;
    sLiveCameraFeed m_feed;

    /// The chosen mode, which lasts from one match to the next; the settings file keeps it.
    static inline eLiveCamMode m_curCameraType = eLiveCamMode::NewStatic;
    /// The camera that shows the match now.
    static inline Ref<Camera3D> m_curCamera;

    void InitCamera();
    void ChangeCameraMode(eLiveCamMode mode);
    void EnableCamera(bool enable);
    void SetTweenCamera(eTweenCameraworks move);
    /// A screen's backdrop move, from the screen manager: played, and taken up again when a match ends.
    void SetBackdrop(eTweenCameraworks move);
    /// Once a fixed step while a match runs.
    void UpdateCamera();
    void ProcessMountingCams(eLiveCamMode mode);

    void OnCreate() override;
    void OnShow() override;

private:
    KZPLiveCamera* Chosen() const;
    void MakeCurrent(Camera3D* camera);
    bool IsState(ePlayState state) const;

    /// The screens' backdrop move asked for last, which the menus take up again once a match is over; the
    /// match road's own moves (Squad, Player) are not kept.
    eTweenCameraworks m_backdrop = eTweenCameraworks::Init;
};

} // namespace prxm2
