#pragma once

#include "core/Prelude.h"
#include "engine/anim3d/AnimationController.h"
#include "engine/scene/Component.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

class KZPLivePlayer;

/// Drives one footballer model's animation controller from his engine record. It sits on the model, whose
/// clips call its OnEvent handlers by name.
class KZPLiveAnimator : public Component {
public:
    /// The animation time of idles, in seconds, by variant.
    static constexpr float kIdleLength[] = {2.333f, 3.633f, 4.333f, 4.667f, 3.333f};

    Ref<KZPLivePlayer> mPlayer;
    AnimationController* mAnimator = nullptr; ///< the model's; null until it has one

    Ref<Object> mLookTarget;
    float mLookWeight = 0.01f;
    float lookWeight = 0.1f;
    float lookSmoother = 1;

    float m_fDistOfBall = 0;
    float m_PrevMoveType = 0;
    float m_PrevDirMove = 0;
    float m_PrevHeight = 0;
    float m_PrevTense = 0;
    float m_PrevRandom = 0;
    eAnimStateType m_ePreState = eAnimStateType::NOTTING;
    eAnimStateType m_eCurState = eAnimStateType::NOTTING;
    int mCurIndex = 0;
    int mLastIndex = 0;
    double mNextBreak = 0;

    /// The parameters that a footballer's animation graph must offer.
    static std::vector<AnimationGraph::Parameter> Parameters();

    /// The kick type that the graph plays for a kick code, or a goalkeeper's in a restart.
    static int KickType(int kickCode, bool goalkeeper, ePlayState playMode);

    void SetPlayer(KZPLivePlayer& player);

    /// Once per fixed step, from the player's record.
    void UpdateController(const sPlayerData& data);
    void UpdateIdle();
    void InitState();
    void SetAnimSpeed(float speed);
    void SetLookAtBall(Object* target, float weight);

    void OnEventEnd();

    // Called by the clips.
    void OnEventCatchBallStart();
    void OnEventCatchBallEnd();
    void OnEventThrowingReady();
    void OnEventThrowingStart();
    void OnEventThrowingEnd();
    void OnEventKickStart(int) {}
    void OnEventKickEnd(int);
    void OnEventHeading(int) {}
    void OnEventTackle() {}
    void OnEventLockRotation() {}
    void OnEventReleaseRotation() {}

    void OnLateFrame() override;

private:
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name, bool set);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    /// Moves a smoothed value a step towards its target, and gives it to the parameter.
    void Approach(float& stored, float target, std::string_view name);
    void TakeBall(bool take);
    bool NearBall() const { return m_fDistOfBall <= 2; }
    void UpdateCommon(const sPlayerData& data);
    void ByAction(const sPlayerData& data);

    bool m_bCatch = false; ///< "IsCatchBall", also without a controller
};

} // namespace prxm2
