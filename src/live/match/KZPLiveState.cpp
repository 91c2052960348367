#include "live/match/KZPLiveState.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/match/KZPLiveAudio.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveState, Component) {}

namespace {

using eSource = KZPLiveAudio::eSource;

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

bool KZPLiveState::IsValidCurPlayMode(ePlayState state, bool bDuration) {
    const KZPLiveState& live = inst();
    if (bDuration)
        return live.m_eCurPlayMode == state;
    return live.m_eCurPlayMode == state && live.m_eLastPlayMode != state;
}

bool KZPLiveState::IsPlaying() {
    const ePlayState mode = inst().m_eCurPlayMode;
    return mode != ePlayState::GameOver && mode != ePlayState::HalfTime && mode != ePlayState::HalfTimeScene;
}

void KZPLiveState::OnFrame() {
    KZPLiveManager& live = KZPLiveManager::inst();
    if (!live.m_bIsEnable) {
        bmgTimer = 0;
        return;
    }
    sGameState state = m_State;
    KZPLiveMarshalling::Interface_GetGameStateData(state);
    TakeState(state);
}

void KZPLiveState::TakeState(const sGameState& state) {
    KZPLiveManager& live = KZPLiveManager::inst();
    m_State = state;
    m_State.iScore[sGameState::kHome] += m_debugHomePointPlus;
    m_eLastPlayMode = m_eCurPlayMode;
    m_eCurPlayMode = m_State.ePlayMode;

    bmgTimer += Time::Delta();
    if (KZPLiveAudio* audio = live.mAudio.Get()) {
        audio->PlayAudioSource(eSource::CrowdBG2_Long, 0.4f);
        if (bmgTimer > kSecondCrowdAfter)
            audio->PlayAudioSource(eSource::CrowdBG2_Long_Clone, 0.4f);
    }
    if (KZPLiveScoreboard* scoreboard = live.mScoreboard.Get())
        scoreboard->SetScoreboard(m_State);
    PlaySounds();
}

void KZPLiveState::PlaySounds() const {
    KZPLiveAudio* audio = KZPLiveManager::inst().mAudio.Get();
    if (!audio)
        return;
    const auto entered = [this](ePlayState state) {
        return m_eCurPlayMode == state && m_eLastPlayMode != state;
    };
    if (entered(ePlayState::BeforeKickOff) || entered(ePlayState::HalfTime)) {
        audio->PlayAudioSource(eSource::WhistleLong);
        if (m_State.iScore[sGameState::kHome] > m_State.iScore[sGameState::kAway])
            audio->PlayAudioSource(eSource::CrowdBG1_Shot);
    } else if (entered(ePlayState::HalfTimeScene) || entered(ePlayState::GameOver)) {
        audio->PlayAudioSource(eSource::WhistleTwo);
    } else if (entered(ePlayState::Whistle)) {
        audio->PlayAudioSource(eSource::WhistleShot);
    }
    if (entered(ePlayState::Goal))
        audio->PlayAudioSource(m_State.mainPlayerIndex < 18 ? eSource::CrowdGoal : eSource::CrowdJeer);
}

} // namespace prxm2
