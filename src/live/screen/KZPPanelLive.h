#pragma once

#include <array>
#include <functional>
#include <vector>

#include "live/marshalling/EngineRecords.h"
#include "live/screen/KZPCtrlGoalPlayer.h"
#include "ui/KZPPanel.h"
#include "ui/Roles.h"

namespace prxm2 {

/// One goal or assist of the running match.
struct KZPScorerSave {
    bool m_isGoaler = true; ///< false for an assist
    sScorer m_player;
    int m_min = 0;
    int m_count = 0; ///< his goals, or assists, in this match up to this one
};

/// The popup that takes over at the end of a match (eCtrl::PopupLiveResult). The match screens register it.
class LiveResult {
public:
    virtual ~LiveResult() = default;
    virtual void SetPopupResult(int popupType) = 0; ///< 0 after a live match
    virtual void OnClickExit() = 0;                 ///< ends the live match and leaves, showing nothing
};

/// What the live screen asks of the match screens. One that is not connected does nothing.
struct LiveScreenLinks {
    std::function<void(bool)> setAutoEnable; ///< auto play on or off
};

/// The screen over the live match: overlays for its events, banners for scorers, the list of goals for the
/// result, and the bar of camera, quick view, squad and give-up buttons.
class KZPPanelLive : public KZPPanel, public MatchInPlay {
public:
    enum class eLiveEffect { Goal, Foul, FirstHalf, SecondHalf, OffSide, PenaltyKick, HalfTime, Num };

    static constexpr float kEffectTime = 5;
    static constexpr float kSlowestSpeed = 0.005f;
    static constexpr float kSlowDownStep = 0.05f;

    Ref<Object> m_btnQuickView; ///< its child "sprChecked" shows while quick view is on
    Ref<Object> m_btnView3D;    ///< shown only in the top view
    Ref<Object> m_btnBottomRoot;
    std::array<Ref<Object>, static_cast<size_t>(eLiveEffect::Num)> m_Effects;
    Ref<Object> m_trmStatistics; ///< optional
    float m_passedTime = 0;
    bool m_bNowPlaying = false;
    int curStaticsIndex = 0;
    int tempCount = 0;
    Ref<KZPCtrlGoalPlayer> m_ctrlGaolPlayer;
    Ref<KZPCtrlGoalPlayer> m_ctrlAssistPlayer;
    std::vector<KZPScorerSave> m_listScorer;
    int oldPlayIndex = -1;
    LiveScreenLinks links;

    void OnClickCamera(int index);
    bool CheckEnableQuickView();
    void OnClickQuickView();
    void OnClickSquad();
    void OnClickGiveup();
    void MatchGiveup() override { OnClickGiveup(); }
    void OnPopupOK(int handle);
    void LiveExit(bool bIsGiveup);
    void PlayAnim(eLiveEffect effect);
    void stopAnim();

    void OnShow() override;
    void OnFrame() override;

private:
    void ResetStatistics();
    void EndWithoutResult();
    void PlayEffectOf(const sGameState& state);
    void CreditGoal(const sGameState& state);
    KZPLivePlayer* AssisterOf(const KZPLivePlayer& scorer, const sGameState& state) const;
    int CountOf(const sScorer& player, bool isGoaler) const;
    Routine BeginAnimCheck(int effect);
    Routine OnSetSquad();
};

} // namespace prxm2
