/*
 * Turns the engine's state into what the player sees and hears, once a frame. OnFrame refreshes
 * the development display, then, while a match is enabled, reads the state and passes it to
 * TakeState. That stores it, shifts the current play state into the previous one, keeps the crowd
 * going, updates the scoreboard and lets PlaySounds react to the change. Comparing those two play
 * states is how a state is known to be new, so TakeState must run just once a frame.
 */
#include "live/match/KZPLiveState.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/match/KZPLiveAudio.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveState, Component) {
    ENGINE_FIELDS(m_pnlDebug, m_btnDebugPlay, m_pnlDebugMatch, m_lblDebugSpeed, m_lblDebugState);
    ENGINE_HANDLERS(OnClickDebugPlay, OnClickDebugWin, OnClickDebugSlower, OnClickDebugFaster,
                    OnClickDebugEnd);
}

namespace {

using eSource = KZPLiveAudio::eSource;

constexpr std::string_view kToolScene = "Tool_Live";

/// The speeds of the development display's buttons.
constexpr float kFastSpeed = 8;
constexpr float kEndSpeed = 60;

/// The second crowd loop joins the first after this long, so that the murmur thickens as the match settles.
constexpr float kSecondCrowdAfter = 16;

} // namespace

// clang-format off
const std::array<const char*, Index(ePlayState::Max) + 1> KZPLiveState::m_strPlayState = {
    "BeforeKickOff", "PlayIng", "Goal", "GameOver", "HalfTime", "Celemoney", "HalfTimeDisplay",
    "FreeKick_Short", "FreeKick", "FreeKick_Long",
    "IndirectFreeKick_Short", "IndirectFreeKick", "IndirectFreeKick_Long",
    "ThrowIn_Short", "ThrowIn", "ThrowIn_Long", "ShortCorner", "Corners", "LongCorner",
    "ShortGoalKick", "GoalKick", "LongGoalKick", "GK_Catch_Short", "GK_Catch", "GK_Catch_Long",
    "ShortPenaltyKick", "PenaltyKick", "LongPenaltyKick", "Whistle", "Card_Yellow", "Card_Red",
    "Card_Red_By_Yellow", "Injury", "Offside", "ChangePlayer", "Max",
};
// clang-format on

const char* KZPLiveState::PlayStateName(ePlayState state) {
    const auto index = static_cast<size_t>(state); // a negative one wraps far past the end
    // The table has one entry more than there are states, so the clamped index 35 still lands on
    // "Max".
    return m_strPlayState[std::min(index, Index(ePlayState::Max))];
}

// Going from PlayIng to Goal, both forms are true in the first frame of Goal; from the second on,
// only the one with bDuration is.
bool KZPLiveState::IsValidCurPlayMode(ePlayState state, bool bDuration) {
    const KZPLiveState& live = inst();
    if (bDuration)
        return live.m_eCurPlayMode == state;
    return live.m_eCurPlayMode == state && live.m_eLastPlayMode != state;
}

// Stoppages such as Goal, Whistle or Injury still count as playing.
bool KZPLiveState::IsPlaying() {
    const ePlayState mode = inst().m_eCurPlayMode;
    return mode != ePlayState::GameOver && mode != ePlayState::HalfTime && mode != ePlayState::HalfTimeScene;
}

void KZPLiveState::OnFrame() {
    // Comes before the enabled check, so that the Play button can appear while no match runs. The
    // state name it shows is therefore still that of the previous frame.
    OnDebugGui();
    KZPLiveManager& live = KZPLiveManager::inst();
    if (!live.m_bIsEnable) {
        // Starts the wait for the second crowd loop afresh for the next match.
        bmgTimer = 0;
        return;
    }
    sGameState state = m_State;
    KZPLiveMarshalling::Interface_GetGameStateData(state);
    TakeState(state);
}

void KZPLiveState::OnDebugGui() {
    if (!m_pnlDebug)
        return;
    const std::string& scene = Scenes::Active().Name();
    const bool shown =
        KZPDataManager::inst().Build_IsDevelopMode && (scene == kToolScene || scene == "Scene_Main");
    m_pnlDebug->Show(shown);
    if (!shown)
        return;
    const KZPLiveManager& live = KZPLiveManager::inst();
    if (m_btnDebugPlay)
        m_btnDebugPlay->Show(scene == kToolScene);
    if (m_pnlDebugMatch)
        m_pnlDebugMatch->Show(live.m_bIsEnable);
    if (!live.m_bIsEnable)
        return;
    if (m_lblDebugSpeed)
        m_lblDebugSpeed->SetText(Format("Speed : {0}", live.m_fGameSpeed));
    if (m_lblDebugState)
        m_lblDebugState->SetText(Format("{0}", PlayStateName(m_eCurPlayMode)));
}

void KZPLiveState::OnClickDebugPlay() {
    KZPLiveManager::inst().PlayByTool();
}

// Halves the speed, 8 to 4 to 2, and so on. The floor of 0 matters only for a negative speed.
void KZPLiveState::OnClickDebugSlower() {
    float& speed = KZPLiveManager::inst().m_fGameSpeed;
    speed = std::max(speed * 0.5f, 0.f);
}

// Sets a fixed speed and does not multiply, so after OnClickDebugEnd it slows the match from 60 to
// 8.
void KZPLiveState::OnClickDebugFaster() {
    KZPLiveManager::inst().m_fGameSpeed = kFastSpeed;
}

void KZPLiveState::OnClickDebugEnd() {
    KZPLiveManager::inst().m_fGameSpeed = kEndSpeed;
}

void KZPLiveState::TakeState(const sGameState& state) {
    KZPLiveManager& live = KZPLiveManager::inst();
    m_State = state;
    // `state` must hold the engine's own score without the bonus. An engine score of 1 with 2
    // debug goals then gives 3 in every frame and does not grow.
    m_State.iScore[sGameState::kHome] += m_debugHomePointPlus;
    // Must precede the next assignment; the other way round both states would be equal and no
    // change would ever be noticed.
    m_eLastPlayMode = m_eCurPlayMode;
    m_eCurPlayMode = m_State.ePlayMode;

    bmgTimer += Time::Delta();
    // Asking again each frame restarts a crowd sound that has ended and leaves a running one
    // alone. At base volume 1 both play at 0.6.
    if (KZPLiveAudio* audio = live.mAudio.Get()) {
        audio->PlayAudioSource(eSource::CrowdBG2_Long, 0.4f);
        if (bmgTimer > kSecondCrowdAfter)
            audio->PlayAudioSource(eSource::CrowdBG2_Long_Clone, 0.4f);
    }
    // After the final whistle the result shows the score, and the board stays as it left it.
    const bool isOver = m_eCurPlayMode == ePlayState::GameOver && m_eLastPlayMode == ePlayState::GameOver;
    // The first frame of GameOver still gets through, so the final score reaches the board. After
    // that the call must stop, because SetScoreboard also shows the board and would bring it back
    // if it had been hidden.
    if (KZPLiveScoreboard* scoreboard = live.mScoreboard.Get(); scoreboard && !isOver)
        scoreboard->SetScoreboard(m_State);
    PlaySounds();
}

void KZPLiveState::PlaySounds() const {
    KZPLiveAudio* audio = KZPLiveManager::inst().mAudio.Get();
    if (!audio)
        return;
    // True in one frame per change, which keeps a whistle from sounding again while its state
    // lasts.
    const auto entered = [this](ePlayState state) {
        return m_eCurPlayMode == state && m_eLastPlayMode != state;
    };
    if (entered(ePlayState::BeforeKickOff) || entered(ePlayState::HalfTime)) {
        audio->PlayAudioSource(eSource::WhistleLong);
        // A draw or a deficit adds no cheer. Goals from the development display count, as they are
        // already in m_State.
        if (m_State.iScore[sGameState::kHome] > m_State.iScore[sGameState::kAway])
            audio->PlayAudioSource(eSource::CrowdBG1_Shot);
    } else if (entered(ePlayState::HalfTimeScene) || entered(ePlayState::GameOver)) {
        audio->PlayAudioSource(eSource::WhistleTwo);
    } else if (entered(ePlayState::Whistle)) {
        audio->PlayAudioSource(eSource::WhistleShot);
    }
    // Player indexes 0 to 17 are the home side and 18 to 35 the away side, so scorer 17 brings the
    // cheer and scorer 18 the jeers.
    if (entered(ePlayState::Goal))
        audio->PlayAudioSource(m_State.mainPlayerIndex < 18 ? eSource::CrowdGoal : eSource::CrowdJeer);
}

} // namespace prxm2
