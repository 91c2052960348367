#include "live/cameras/KZPLiveCameraManager.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/cameras/CameraRig.h"
#include "live/cameras/CameraRules.h"
#include "live/cameras/KZPFollowTargetCamera.h"
#include "live/cameras/KZPTweenCamera.h"
#include "live/match/KZPLiveState.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/players/KZPLiveBall.h"
#include "live/players/KZPLivePlayer.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveCamera, Component) {
    ENGINE_FIELDS(mCamera, m_eMode, smooth, m_limitHeight, m_limitForward, m_limitBound, m_limitBoundUpDown);
}

void KZPLiveCamera::OnCreate() {
    if (!mCamera)
        mCamera = GetObject().Get<Camera3D>();
}

ENGINE_COMPONENT(KZPLiveCameraManager, Component) {
    ENGINE_FIELDS(m_CameraList, m_tweenCam, mPlayerCameraRoot);
    ENGINE_HANDLERS(ChangeCameraMode, EnableCamera, SetTweenCamera);
}

namespace {

/// The live scene's manager, if one is loaded. The cameras ask for it several times a fixed step, and a
/// search of the whole world each time cost more than the rest of a match's frame, so it is kept once found;
/// unlike `inst()` this never makes one.
const KZPLiveManager* Live() {
    struct Found {
        Ref<KZPLiveManager> live;
    };
    Ref<KZPLiveManager>& live = RunState<Found>().live;
    if (!live)
        live = World::Find<KZPLiveManager>();
    return live.Get();
}

KZPLiveBall* Ball() {
    const KZPLiveManager* live = Live();
    return live ? live->GetBall() : nullptr;
}

KZPLivePlayer* LivePlayer(int index) {
    const KZPLiveManager* live = Live();
    return live ? live->GetLivePlayer(index) : nullptr;
}

/// The running match, as the live manager keeps it.
sLiveCameraFeed LiveMatch() {
    return {
        .ballPosition = [] { return Ball() ? Ball()->m_pData.kPos : Vec3(0); },
        .ballCameraDummy = []() -> Object* { return Ball() ? Ball()->m_trmCameraDummy.Get() : nullptr; },
        .isValidCurPlayMode = &KZPLiveState::IsValidCurPlayMode,
        .gameState = []() -> const sGameState& { return KZPLiveState::inst().m_State; },
        .livePlayer = [](int index) -> Object* {
            KZPLivePlayer* player = LivePlayer(index);
            return player ? &player->GetObject() : nullptr;
        },
        .triggerCelemony =
            [](int index) {
                KZPLivePlayer* player = LivePlayer(index);
                if (player && player->mLiveAnimator && player->mLiveAnimator->mAnimator)
                    player->mLiveAnimator->mAnimator->SetTrigger("Trigger_Celemony");
            },
    };
}

} // namespace

void KZPLiveCameraManager::OnCreate() {
    if (!m_CameraList[0])
        BuildCameraRig(*this);
    if (!m_feed.ballPosition)
        m_feed = LiveMatch();
    m_curCameraType = KZPDataManager::inst().m_curCameraType;
}

void KZPLiveCameraManager::OnShow() {
    InitCamera();
}

KZPLiveCamera* KZPLiveCameraManager::Chosen() const {
    const size_t index = Index(m_curCameraType);
    return index < m_CameraList.size() ? m_CameraList[index].Get() : nullptr;
}

void KZPLiveCameraManager::MakeCurrent(Camera3D* camera) {
    m_curCamera = camera;
    // Only the current camera draws: another that it covers would cost a whole picture a frame for nothing,
    // and the scorer's camera, still shown at the next kick-off, would hide the path camera.
    const auto draw = [camera](Camera3D* each) {
        if (each)
            each->SetEnabled(each == camera);
    };
    for (const Ref<KZPLiveCamera>& each : m_CameraList)
        draw(each ? each->mCamera.Get() : nullptr);
    if (m_tweenCam)
        draw(m_tweenCam->Actor().Get<Camera3D>());
    if (mPlayerCameraRoot)
        draw(mPlayerCameraRoot->GetObject().Get<Camera3D>());
}

void KZPLiveCameraManager::InitCamera() {
    if (m_tweenCam)
        m_tweenCam->StopSelected();
    if (mPlayerCameraRoot)
        mPlayerCameraRoot->Hide();
    KZPLiveCamera* chosen = Chosen();
    MakeCurrent(chosen ? chosen->mCamera.Get() : nullptr);
}

void KZPLiveCameraManager::ChangeCameraMode(eLiveCamMode mode) {
    if (Index(mode) >= m_CameraList.size())
        return;
    InitCamera();
    m_curCameraType = mode;
    KZPDataManager::inst().m_curCameraType = mode;
    EnableCamera(true);
    MakeCurrent(m_CameraList[Index(mode)] ? m_CameraList[Index(mode)]->mCamera.Get() : nullptr);
}

void KZPLiveCameraManager::EnableCamera(bool enable) {
    for (size_t index = 0; index < m_CameraList.size(); ++index) {
        if (m_CameraList[index])
            m_CameraList[index]->GetObject().Show(enable && index == Index(m_curCameraType));
    }
    // Once the match is over the menus lie over the stadium again. Home asks for no move of its own, so
    // without this it would sit over an empty world: the follow cameras are hidden now, and the path
    // camera stopped at the last reset.
    if (!enable && m_tweenCam && m_tweenCam->m_prePathIndex < 0)
        SetTweenCamera(m_backdrop);
}

void KZPLiveCameraManager::SetTweenCamera(eTweenCameraworks move) {
    if (!m_tweenCam)
        return;
    m_tweenCam->StartSelected(static_cast<int>(move));
    // Only the current camera draws, and the last reset turned the path camera off: without this the
    // pre-match screen would show the follow camera in place of its move, and the menus nothing.
    MakeCurrent(m_tweenCam->Actor().Get<Camera3D>());
}

void KZPLiveCameraManager::SetBackdrop(eTweenCameraworks move) {
    m_backdrop = move;
    SetTweenCamera(move);
}

bool KZPLiveCameraManager::IsState(ePlayState state) const {
    return m_feed.isValidCurPlayMode && m_feed.isValidCurPlayMode(state, true);
}

void KZPLiveCameraManager::UpdateCamera() {
    KZPLiveCamera* camera = Chosen();
    Object* found = m_feed.ballCameraDummy ? m_feed.ballCameraDummy() : nullptr;
    if (!camera || !m_feed.ballPosition || !found)
        return;
    const Vec3 ball = m_feed.ballPosition();
    Object& dummy = *found;
    const float frameTime = Time::Delta();
    switch (m_curCameraType) {
    case eLiveCamMode::Dynamic1: FollowDynamic(*camera, ball, dummy, true, frameTime); break;
    case eLiveCamMode::Static1: FollowStatic(*camera, ball, dummy, frameTime); break;
    case eLiveCamMode::NewStatic: FollowNewStatic(*camera, dummy, frameTime); break;
    default: return; // the top view stands still, and has no path cameras
    }
    ProcessMountingCams(m_curCameraType);
}

void KZPLiveCameraManager::ProcessMountingCams(eLiveCamMode mode) {
    if (!m_tweenCam)
        return;
    Camera3D* pathCamera = m_tweenCam->Actor().Get<Camera3D>();
    const auto playPath = [&](eTweenCameraworks path) {
        m_tweenCam->StartSelected(static_cast<int>(path));
        MakeCurrent(pathCamera);
    };
    static const sGameState kNoState{};
    const sGameState& state = m_feed.gameState ? m_feed.gameState() : kNoState;

    if (IsState(ePlayState::BeforeKickOff) || IsState(ePlayState::HalfTime)) {
        if (mode == eLiveCamMode::Dynamic1)
            playPath(eTweenCameraworks::Intro);
        else
            InitCamera();
    } else if (IsState(ePlayState::Celemony)) {
        // A scorer with no live player is passed over, and the camera there was stays: the follow camera
        // would otherwise show nothing.
        Object* scorer = m_feed.livePlayer ? m_feed.livePlayer(state.mainPlayerIndex) : nullptr;
        if (state.iCelemonyType != 0 || !scorer)
            return;
        if (m_feed.triggerCelemony)
            m_feed.triggerCelemony(state.mainPlayerIndex);
        if (mPlayerCameraRoot) {
            mPlayerCameraRoot->Target = scorer;
            MakeCurrent(mPlayerCameraRoot->GetObject().Get<Camera3D>());
            mPlayerCameraRoot->SetStartup();
        }
    } else if (IsState(ePlayState::GoalKick)) {
        Object* dummy = m_feed.ballCameraDummy ? m_feed.ballCameraDummy() : nullptr;
        if (mode == eLiveCamMode::Dynamic1 && dummy)
            playPath(WorldPosition(*dummy).x > 0 ? eTweenCameraworks::Home_GoalKick
                                                 : eTweenCameraworks::Away_GoalKick);
    } else if (IsState(ePlayState::GameOver) && state.iMin >= 6) {
        playPath(eTweenCameraworks::Around);
    } else {
        InitCamera();
    }
}

} // namespace prxm2
