/*
 * Translates the match's data for one player into the parameters of his animation graph, and the
 * events of his clips back into who holds the ball. UpdateController does the first part: it eases
 * speed and directions, passes on the state and movement codes, then lets ByAction fill in what
 * the current action needs. The event handlers do the second, mostly through TakeBall and
 * OnEventEnd. OnLateFrame turns the head towards a target. SetPlayer has to come first, because
 * UpdateController does nothing without a player and the setters do nothing without a controller.
 */
#include "live/players/KZPLiveAnimator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/anim3d/Animator.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "live/players/KZPLiveBall.h"
#include "live/players/KZPLivePlayer.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveAnimator, Component) {
    ENGINE_HANDLERS(OnEventCatchBallStart, OnEventCatchBallEnd, OnEventThrowingReady, OnEventThrowingStart,
                    OnEventThrowingEnd, OnEventKickStart, OnEventKickEnd, OnEventHeading, OnEventTackle,
                    OnEventLockRotation, OnEventReleaseRotation);
}

namespace {

using Kind = AnimationGraph::Kind;
using enum eAnimStateType;
using enum eAnimMoveType;

// In the modes named here UpdateController calls OnEventEnd on each update, not just once when
// play stops.
bool IsPlayingState(ePlayState mode) {
    return mode != ePlayState::GameOver && mode != ePlayState::HalfTime && mode != ePlayState::HalfTimeScene;
}

// The share of a gap to close in this frame. The clamp makes a long frame land on the target
// instead of passing it: 0.02 s at rate 10 gives 0.2, while 0.3 s would give 3 and is cut to 1.
float Step(float dt, float rate) {
    return std::clamp(dt * rate, 0.f, 1.f);
}

// Pairs a kick code of the match with the Kick_Type that names a state in the graph. Several codes
// may share one type, but a code should stand in one row, since the search stops at the first.
struct KickRow {
    eAnimKick code;
    int type;
};

// clang-format off
constexpr KickRow kKickTypes[] = {
    {eAnimKick::INSTEPKICK01, 1}, {eAnimKick::TOEKICK01, 2},
    {eAnimKick::OUTSIDEKICK01, 3}, {eAnimKick::OUTSIDEKICK02, 3},
    {eAnimKick::INSIDEKICK01, 4}, {eAnimKick::INSIDEKICK02, 4},
    {eAnimKick::INFRONTKICK01, 8}, {eAnimKick::INFRONTKICK02, 8},
    {eAnimKick::INSIDEPASS01, 5}, {eAnimKick::INSIDEPASS02, 5},
    {eAnimKick::OUTSIDEPASS01, 3}, {eAnimKick::OUTSIDEPASS02, 3},
    {eAnimKick::INSTEPPASS01, 1}, {eAnimKick::INTERCEPT, 7},
    {eAnimKick::KICKOFF1, 201}, {eAnimKick::KICKOFF2, 5},
    {eAnimKick::SETPIECEKICK_FAST, 202}, {eAnimKick::SETPIECEKICK_NORMAL, 201},
    {eAnimKick::SETPIECEKICK_SLOW, 200},
};
// clang-format on

} // namespace

// The same names and kinds as Make declares for the footballer's graph, so the two lists have to
// change together.
std::vector<AnimationGraph::Parameter> KZPLiveAnimator::Parameters() {
    std::vector<AnimationGraph::Parameter> all;
    for (const char* name : {"Speed", "Move_Type", "DirMove", "Tense", "Height", "DirEvent", "Kick_FootType",
                             "IsThrowingStart", "m_fDistOfBall", "Random"})
        all.push_back({name, Kind::Float});
    for (const char* name : {"AnimStateType", "AnimMoveType", "Kick_Type", "CelemonyType"})
        all.push_back({name, Kind::Int});
    all.push_back({"IsCatchBall", Kind::Bool});
    for (const char* name : {"DribbleTrigger", "Trigger_Celemony", "Trigger_EndEvent"})
        all.push_back({name, Kind::Trigger});
    return all;
}

// For a keeper the play mode decides first and the kick code is ignored: a LongGoalKick gives 1
// and the catch modes give 1000, the throw-out. In other modes, and for outfield players, the
// table decides, so INTERCEPT gives 7.
int KZPLiveAnimator::KickType(int kickCode, bool goalkeeper, ePlayState playMode) {
    if (goalkeeper) {
        switch (playMode) {
        case ePlayState::ShortGoalKick: return 4;
        case ePlayState::GoalKick: return 2;
        case ePlayState::LongGoalKick: return 1;
        case ePlayState::GK_Catch_Short:
        case ePlayState::GK_Catch:
        case ePlayState::GK_Catch_Long: return 1000;
        default: break;
        }
    }
    // A code missing from the table falls back to type 1, so a kick always has a state to play.
    const auto row = std::ranges::find(kKickTypes, kickCode, [](const KickRow& r) { return Index(r.code); });
    return row == std::end(kKickTypes) ? 1 : row->type;
}

// The controller is fetched here, so the Animator should have it by now. With no Animator on the
// object the pointer is null and the setters below quietly do nothing.
void KZPLiveAnimator::SetPlayer(KZPLivePlayer& player) {
    mPlayer = player;
    const Animator* animator = GetObject().Get<Animator>();
    mAnimator = animator ? animator->GetController() : nullptr;
}

void KZPLiveAnimator::SetFloat(std::string_view name, float value) {
    if (mAnimator)
        mAnimator->SetFloat(name, value);
}

void KZPLiveAnimator::SetInt(std::string_view name, int value) {
    if (mAnimator)
        mAnimator->SetInt(name, value);
}

void KZPLiveAnimator::SetBool(std::string_view name, bool value) {
    if (mAnimator)
        mAnimator->SetBool(name, value);
}

void KZPLiveAnimator::SetTrigger(std::string_view name, bool set) {
    if (!mAnimator)
        return;
    if (set)
        mAnimator->SetTrigger(name);
    else
        mAnimator->ResetTrigger(name);
}

float KZPLiveAnimator::GetFloat(std::string_view name) const {
    return mAnimator ? mAnimator->GetFloat(name) : 0;
}

// Moves the stored value a share of the way to the target and hands it to the graph. From 0 to 1
// with frames of 0.02 s it reads 0.2, then 0.36. The stored copy carries over between frames, so
// code that resets the parameter has to reset the copy too, as OnEventEnd does for Tense.
void KZPLiveAnimator::Approach(float& stored, float target, std::string_view name) {
    stored += (target - stored) * Step(Time::Delta(), 10);
    SetFloat(name, stored);
}

// The ball has a single holder, so taking it replaces whoever had it. Releasing is harmless for a
// player who does not hold it, which lets OnEventEnd call this freely.
void KZPLiveAnimator::TakeBall(bool take) {
    KZPLiveBall* ball = KZPLiveManager::inst().GetBall();
    if (!ball)
        return;
    if (take)
        ball->m_ballHasPlayer = mPlayer;
    else if (ball->m_ballHasPlayer == mPlayer) // another may have caught it since
        ball->m_ballHasPlayer = nullptr;
}

void KZPLiveAnimator::InitState() {
    m_ePreState = NOTTING;
    m_eCurState = NOTTING;
    SetInt("AnimStateType", 0);
    SetInt("AnimMoveType", 0);
}

void KZPLiveAnimator::SetAnimSpeed(float speed) {
    if (mAnimator)
        mAnimator->SetSpeed(speed);
}

// Only remembers the target and the weight; OnLateFrame applies them, and a null target makes it
// clear the look.
void KZPLiveAnimator::SetLookAtBall(Object* target, float weight) {
    mLookTarget = target;
    mLookWeight = weight;
}

void KZPLiveAnimator::UpdateController(const sPlayerData& data) {
    if (!GetObject().IsShown() || !mPlayer)
        return;
    const ePlayState mode = KZPLiveState::inst().m_eCurPlayMode;
    // The old state is kept before the new one is read, because UpdateCommon compares the two to
    // notice a change of action.
    m_ePreState = m_eCurState;
    m_eCurState = data.eAnimState;
    SetAnimSpeed(KZPLiveManager::inst().m_fAnimSpeed);

    // Comes before ByAction, so what is cleared here can be written again below if the data still
    // carries an action.
    if (!IsPlayingState(mode))
        OnEventEnd();
    // After the final whistle the codes from the data no longer reach the graph: both are held at
    // 0, and Speed is written straight to 1 without easing.
    if (mode == ePlayState::GameOver) {
        UpdateIdle();
        SetFloat("Speed", 1);
        SetInt("AnimStateType", 0);
        SetInt("AnimMoveType", 0);
    } else {
        UpdateCommon(data);
    }

    // Has to follow UpdateCommon: the choice of celebration reads the Speed just eased there, and
    // a rotation lock set here would be undone by the release on a change of state.
    ByAction(data);

    // A keeper lets the ball go once the catch is over, the final whistle included.
    const bool catching = mode == ePlayState::GK_Catch_Short || mode == ePlayState::GK_Catch ||
                          mode == ePlayState::GK_Catch_Long;
    // m_bCatch limits this to a catch that catchIfNear recorded. The GK_CATCH test protects a
    // catch made in this very update, when the play mode may not have turned into a catch mode
    // yet.
    if (!catching && m_bCatch && data.eAnimState != GK_CATCH) {
        TakeBall(false);
        m_bCatch = false;
        SetBool("IsCatchBall", false);
    }
}

void KZPLiveAnimator::UpdateCommon(const sPlayerData& data) {
    const float dt = Time::Delta();
    const float speed = glm::length(data.kVal);
    const float current = GetFloat("Speed");
    // Eases from the value the controller holds, faster when slowing down than when speeding up.
    // With a frame of 0.02 s, 2 towards 6 becomes 2.4, while 6 towards 2 becomes 5.44.
    SetFloat("Speed", current + (speed - current) * Step(dt, speed > current ? 5.f : 7.f));
    SetInt("AnimStateType", Index(data.eAnimState));
    SetInt("AnimMoveType", Index(data.eAnimMove));
    const KZPLiveBall* ball = KZPLiveManager::inst().GetBall();
    // Without a ball the distance reads 1000, so he counts as far away from it.
    m_fDistOfBall = ball ? glm::distance(GetObject().transform.position, ball->m_pData.kPos) : 1000.f;
    SetFloat("m_fDistOfBall", m_fDistOfBall);
    if (m_eCurState != m_ePreState)
        mPlayer->ReleaseRotation();
    UpdateIdle();
}

// The meaning of the two state parameters depends on the state: kick code and foot for KICK,
// height and foot for TRAPPING, direction and height for the keeper's saves. The movement
// parameters count only while there is no action, that is under NOTTING.
void KZPLiveAnimator::ByAction(const sPlayerData& data) {
    const ePlayState mode = KZPLiveState::inst().m_eCurPlayMode;
    // The flag, the graph's parameter and the ball's holder are set together, and UpdateController
    // clears the three together.
    const auto catchIfNear = [&] {
        if (!NearBall())
            return;
        m_bCatch = true;
        SetBool("IsCatchBall", true);
        TakeBall(true);
    };
    switch (data.eAnimState) {
    case NOTTING:
        switch (data.eAnimMove) {
        case IDLE:
        case MOVE_SIDE:
        case MOVE_BACK:
        case MOVE_DRIBBLE:
        case GK_IDLE: {
            Approach(m_PrevMoveType, Index(data.eAnimMove) / 1000.f, "Move_Type");
            Approach(m_PrevDirMove, data.fAnimMoveParam1, "DirMove");
            const bool tense =
                data.eAiStrategy == eAIStrategy::GK_Tense || data.eAiStrategy == eAIStrategy::GK_Tense_2;
            Approach(m_PrevTense, tense ? 1.f : 0.f, "Tense");
            // Leaving the dribble clears the trigger, so a stale one cannot start the dribble
            // clips later. While dribbling it is set only for a midfielder or forward who holds
            // the ball and is within 0.5 of his target; others stay in the graph's Move state.
            if (data.eAnimMove != MOVE_DRIBBLE) {
                SetTrigger("DribbleTrigger", false);
            } else {
                const bool outfield =
                    mPlayer->m_ePosition == eKZPPosition::MF || mPlayer->m_ePosition == eKZPPosition::FW;
                const bool close = glm::distance(GetObject().transform.position, data.kTargetPos) <= 0.5f;
                if (mPlayer->IsBallHolder() && close && outfield)
                    SetTrigger("DribbleTrigger", true);
            }
            // Chooses the kind from the eased pace: 0.6 gives 1, the walk, and 3 gives 2, the run.
            // Outside the celebration the trigger is cleared, so an old one cannot start it.
            if (mode == ePlayState::Celemony)
                SetInt("CelemonyType", GetFloat("Speed") < 1 ? 1 : 2);
            else
                SetTrigger("Trigger_Celemony", false);
            break;
        }
        case GK_IDLE_DANGER:
        case GK_IDLE_BALL:
            // The graph switches between GKSet and GKSetHigh at a Height of 0.5. Being eased, a
            // jump from 0 to 1 crosses it on the fourth frame of 0.02 s, after 0.2, 0.36 and
            // 0.488.
            Approach(m_PrevDirMove, data.fAnimMoveParam1, "DirMove");
            Approach(m_PrevHeight, data.fAnimMoveParam2, "Height");
            catchIfNear();
            break;
        default: break;
        }
        break;
    case KICK: {
        const int type = KickType(static_cast<int>(data.fAnimStateParam1), mPlayer->IsGoalkeeper(), mode);
        SetInt("Kick_Type", type);
        SetFloat("Kick_FootType", data.fAnimStateParam2);
        Utils::Log("KZPLiveAnimator", fmt::format("CurPlayMode : {0}, Kick_Type : {1}",
                                                  KZPLiveState::PlayStateName(mode), type));
        break;
    }
    case TRAPPING:
        SetFloat("Height", data.fAnimStateParam1);
        SetFloat("Kick_FootType", data.fAnimStateParam2);
        break;
    case THROW:
        // The graph's throw states do not leave on this trigger, while its kick states do, so one
        // left set could cut short a later kick.
        SetTrigger("Trigger_EndEvent", false);
        SetFloat("IsThrowingStart", data.fAnimStateParam1);
        break;
    case HEADING:
        SetFloat("DirEvent", data.fAnimStateParam1);
        // The lock lasts until the state changes or OnEventEnd runs, so he keeps facing the way he
        // jumped.
        mPlayer->LockRotation();
        break;
    case TACKLE: SetFloat("DirEvent", data.fAnimStateParam1); break;
    case GK_PUNCH:
    case GK_TACKLE:
    case GK_CATCH:
    case GK_CATCH_MOVE:
        SetFloat("DirEvent", data.fAnimStateParam1);
        SetFloat("Height", data.fAnimStateParam2);
        mPlayer->LockRotation();
        Utils::Log("KZPLiveAnimator",
                   fmt::format("-----------------------eAnimState : {0}", Index(data.eAnimState)));
        // Punches and smothers share the direction and height but do not take the ball here.
        if (data.eAnimState == GK_CATCH || data.eAnimState == GK_CATCH_MOVE)
            catchIfNear();
        break;
    default: break;
    }
}

// Draws a new idle clip when the current one's time is up; an index of 3 stands for the clip at
// threshold 3. Random is eased towards the index, so the pose slides over instead of jumping,
// passing the clips between.
void KZPLiveAnimator::UpdateIdle() {
    const double now = Time::Now();
    if (now >= mNextBreak) {
        mLastIndex = mCurIndex;
        mCurIndex = Engine::Randomness().Range(0, static_cast<int>(std::size(kIdleLength)));
        mNextBreak = now + kIdleLength[mCurIndex];
    }
    Approach(m_PrevRandom, static_cast<float>(mCurIndex), "Random");
}

// Ends whatever event was running: clears its parameters, frees the rotation, lets the ball go and
// raises the trigger on which the kick states leave. It may run many times in a row, so its steps
// must stay harmless when repeated.
void KZPLiveAnimator::OnEventEnd() {
    SetFloat("IsThrowingStart", 0);
    SetFloat("Tense", 0);
    SetFloat("DirEvent", 0);
    // Without this the next Approach would go on from the old tension and undo the reset above.
    m_PrevTense = 0;
    if (mPlayer)
        mPlayer->ReleaseRotation();
    SetTrigger("Trigger_EndEvent", true);
    SetTrigger("Trigger_Celemony", false);
    TakeBall(false);
}

// The clip's own timing puts the ball in his hands, with no test of distance. IsCatchBall is left
// alone, so unless catchIfNear set it, the graph moves from the dive to GKLetGo.
void KZPLiveAnimator::OnEventCatchBallStart() {
    TakeBall(true);
}

void KZPLiveAnimator::OnEventCatchBallEnd() {
    TakeBall(false);
}

// In a throw-in the ball is his from here until OnEventThrowingStart lets it go.
void KZPLiveAnimator::OnEventThrowingReady() {
    TakeBall(true);
}

void KZPLiveAnimator::OnEventThrowingStart() {
    TakeBall(false);
}

void KZPLiveAnimator::OnEventThrowingEnd() {
    OnEventEnd();
}

// The event's number is not needed; the end of a kick is handled like the end of a throw.
void KZPLiveAnimator::OnEventKickEnd(int) {
    OnEventEnd();
}

void KZPLiveAnimator::OnLateFrame() {
    // The controller looks in the model's own space.
    if (!mAnimator)
        return;
    // lookWeight keeps its value while there is no target, so the next look eases on from there.
    if (!mLookTarget) {
        mAnimator->ClearLookAt();
        return;
    }
    // In the world: the target may hang under another parent, as the preview's camera does.
    const glm::mat4 toWorld = ToWorld(GetObject());
    // The fourth column of a world matrix is the position.
    const Vec3 target = ToWorld(*mLookTarget)[3];
    const float distance = glm::distance(Vec3(toWorld[3]), target);
    // The weight grows with distance: at a look weight of 0.5, a target 0.5 away aims for 0.25 and
    // one 4 away for 2. The eased value may pass 1, and the clamp below limits just what the
    // controller gets.
    lookWeight += (distance * mLookWeight - lookWeight) * Step(Time::Delta(), lookSmoother);
    // The 1 in the fourth place makes the inverse apply the model's position as well as its
    // rotation; with 0 the target would be treated as a mere direction.
    const Vec3 local = glm::inverse(toWorld) * glm::vec4(target, 1);
    mAnimator->SetLookAt(local, std::clamp(lookWeight, 0.f, 1.f));
}

} // namespace prxm2
