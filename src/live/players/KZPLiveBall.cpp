/*
 * Places the match ball from the engine's record each time UpdateBall runs: at the recorded
 * position, or at the hand of the holder's model when there is one. The same call spins the model,
 * sizes it for the top view and feeds the minimap. SetView chooses between the flat and round
 * models and stores the mode that UpdateBall's sizing reads; SetEnable returns the ball to a
 * neutral state.
 */
#include "live/players/KZPLiveBall.h"

#include "core/KZPDataManager.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/match/KZPLiveState.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLivePlayer.h"
#include "live/players/PitchPieces.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveBall, Component) {
    ENGINE_FIELDS(m_kModel, m_kModel_Debug, m_trmCameraDummy);
}

namespace {

/// Where a ball lies while nobody plays it.
constexpr float kRestingHeight = 0.15f;

bool IsPlayingState(ePlayState mode) {
    return mode != ePlayState::GameOver && mode != ePlayState::HalfTime && mode != ePlayState::HalfTimeScene;
}

Vec3 WorldPosition(const Object& object) {
    return Vec3(ToWorld(object)[3]);
}

} // namespace

void KZPLiveBall::OnCreate() {
    if (m_kModel)
        DressBallModel(*m_kModel);
    if (m_kModel_Debug && !KZPDataManager::inst().Build_IsDevelopMode)
        m_kModel_Debug->Hide();
}

void KZPLiveBall::UpdateBall() {
    KZPLiveMarshalling::Interface_GetBallData(m_pData);
    // m_kCalcPos is written only while no hand holds the ball, so during a hold it keeps the last
    // free position.
    Vec3 position = m_pData.kPos;
    const KZPLivePlayer* holder = m_ballHasPlayer.Get();
    const KZPM3DModel* model = holder ? holder->mModel.Get() : nullptr;
    if (model && model->m_trmHandDummy)
        position = WorldPosition(*model->m_trmHandDummy);
    else
        m_kCalcPos = m_pData.kPos;
    // This follows the hand lookup, so the resting height wins even over a ball in a hand; x and z
    // stay as found.
    if (!IsPlayingState(KZPLiveState::inst().m_eCurPlayMode))
        position.y = kRestingHeight;
    GetObject().transform.position = position;

    // The record's spin is added up on every call, so a second call in one step would turn the
    // ball twice.
    ballVal += m_pData.kVal;
    if (m_kModel) {
        m_kModel->transform.rotation = space::FromEuler(ballVal);
        // From above, size stands in for height: on the ground the scale is 1.25, at height 3 it
        // is (3 + 1) * 0.25 + 1 = 2.
        const float scale = m_curMode == eLiveCamMode::Top ? (m_pData.kPos.y + 1) * 0.25f + 1 : 1.f;
        m_kModel->transform.scale = Vec3(scale);
    }
    if (m_kModel_Debug && KZPDataManager::inst().Build_IsDevelopMode)
        ShowEnginePosition();
    if (KZPLiveMinimap* minimap = KZPLiveManager::inst().mMinimap.Get())
        minimap->SetBallPos(m_pData.kPos.x, m_pData.kPos.y, m_pData.kPos.z);
}

void KZPLiveBall::ShowEnginePosition() {
    // The marker hangs under the ball, which may lie in a hand, while the engine's place is in the live
    // scene's space; it is marked by a small cross that nothing hides.
    const glm::mat4 sceneToWorld = GetObject().Parent() ? ToWorld(*GetObject().Parent()) : glm::mat4(1);
    const Vec3 world(sceneToWorld * glm::vec4(m_pData.kPos, 1));
    // The inverse uses the ball's matrix of this step, so the ball must already have been moved.
    m_kModel_Debug->transform.position = Vec3(glm::inverse(ToWorld(GetObject())) * glm::vec4(world, 1));
    constexpr float kArm = 0.3f;
    constexpr Color kMarker{1, 0, 1, 1};
    for (const Vec3 axis : {space::kRight, space::kUp, space::kForward})
        DebugLines::Line(world - axis * kArm, world + axis * kArm, kMarker);
}

void KZPLiveBall::SetView(eLiveCamMode mode) {
    // m_bViewSet lets the first call through even when the mode equals m_curMode's initial value.
    if (m_bViewSet && mode == m_curMode)
        return;
    m_bViewSet = true;
    m_curMode = mode;
    if (!m_kModel)
        return;
    const bool top = mode == eLiveCamMode::Top;
    if (Object* flat = m_kModel->FindChild("Model_2D"))
        flat->Show(top);
    if (Object* round = m_kModel->FindChild("Model_3D"))
        round->Show(!top);
    if (!top)
        m_kModel->transform.scale = Vec3(1);
}

// Spin and holder are cleared on hiding as well as on showing, so the next UpdateBall follows the
// record.
void KZPLiveBall::SetEnable(bool enable) {
    GetObject().transform.position = Vec3(0);
    ballVal = Vec3(0);
    m_ballHasPlayer = nullptr;
    GetObject().Show(enable);
}

} // namespace prxm2
