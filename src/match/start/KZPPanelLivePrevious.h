#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPAbilityGraph;
class KZPCtrlEmblem;
class KZPCtrlPopupMatchReady;
class KZPCtrlStatisticSlider;

/// The screen between the server's opening of a match and the live screen: the kick-off intro while the
/// players are dressed, the two sides compared, and a countdown to the kick-off that the user may stop.
/// Two-element arrays hold home at 0 and away at 1.
class KZPPanelLivePrevious : public KZPPanel {
public:
    static constexpr float kCountdown = 8;
    static constexpr float kAutoCountdown = 3;
    static constexpr float kLiveDelay = 0.1f;

    Ref<KZPCtrlPopupMatchReady> m_ctrlReady;
    Ref<Object> m_contentRoot;
    Ref<Object> m_trmTimer;
    Ref<Label> m_lblTimer;
    Ref<Object> m_btnGameStart;
    Ref<Object> m_btnAutoStop; ///< shows with the countdown

    std::array<Ref<KZPCtrlEmblem>, 2> m_ctrlEmblem;
    std::array<Ref<Label>, 2> m_lblTeame;
    std::array<Ref<Label>, 2> m_lblNation;
    std::array<Ref<Sprite>, 2> m_sprTeamColor1;
    std::array<Ref<Sprite>, 2> m_sprTeamColor2;
    std::array<Ref<Label>, 2> m_lblCondition; ///< their parents show only where the condition counts
    std::array<Ref<Label>, 2> m_lblAbilSum;
    std::array<Ref<Label>, 2> m_lblCondSum;
    std::array<Ref<Object>, 2> m_rootPlayerList; ///< one card a player, in list order

    std::array<Ref<KZPCtrlStatisticSlider>, 5> m_ctrlStatistic; ///< by ability group
    Ref<KZPAbilityGraph> m_ctrlCompareGraph;
    std::array<Ref<Object>, 2> m_rootStatistic; ///< the bars, or the chart
    int m_curStatistic = 1;
    std::array<Ref<Sprite>, 4> m_sprUniform; ///< home outfield and keeper, away outfield and keeper
    int curUniformPos = 0;                   ///< which of the home kits the outfield wears
    Ref<ScrollView> m_scrollBar;

    /// Every refresh starts the preparation again, and stops a countdown that is running; once the match
    /// has started, a refresh changes nothing, since the engine's match exists already.
    void OnUpdatePanel() override;
    void OnHide() override;

    void OnClickStart();
    void OnClickAutoStop();
    void OnClickOtherStatistic();
    void SetUniformSelected();

private:
    Routine OnPrepareGame();
    Routine AutoStart();
    Routine StartLive();

    RoutineHandle m_startLive; ///< from the start to the live screen

    void ShowTimer(bool counting);
    void ShowSides();
    void ShowComparison();
    void ShowSquads();
};

} // namespace prxm2
