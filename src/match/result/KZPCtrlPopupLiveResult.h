#pragma once

#include <array>
#include <optional>

#include "core/tables/MatchRows.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/screen/KZPPanelLive.h"
#include "net/records/MatchRecords.h"
#include "net/records/eKZPMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlReward;
class KZPCtrlStatistic;
class KZPCtrlScorer;
class KZPCtrlRating;

/// The end of a match (eCtrl::PopupLiveResult): the score, the figures, the scorers, the ratings and the
/// rewards. It stores the result in the resume file, sends it, and after a win asks for the reward (and for
/// an arcade stage clears its missions), then empties the file. It lies over the screens, not inside the live
/// screen, which it hides.
class KZPCtrlPopupLiveResult : public KZPCtrl, public LiveResult {
public:
    enum class eTab { Reward, Statics, Scorer, Rating, Num };

    static constexpr int kTabGroup = 1; ///< its tabs are the toggles "btnTab1" to "btnTab4"
    static constexpr float kAutoWait = 5;
    static constexpr float kAutoExit = 3;

    Ref<KZPLiveScoreboard> m_ctrlScoreBoard;
    Ref<KZPCtrlReward> m_ctrlReward;
    Ref<KZPCtrlStatistic> m_ctrlStatistic;
    Ref<KZPCtrlScorer> m_ctrlScorer;
    Ref<KZPCtrlRating> m_ctrlRating;
    std::array<Ref<Object>, static_cast<size_t>(eTab::Num)> m_ctrlContents; ///< the four controls' objects
    eTab m_eCurrent = eTab::Reward;
    bool bSuccessMatchResult = false;
    bool bSuccessMatchReward = false;

    /// 0 after a live match, 1 to send a stored result again.
    void SetPopupResult(int popupType) override;
    void OnClickTab(int index);

    /// The reply handlers, while it is shown.
    void OnReceiveMatchResult() { bSuccessMatchResult = true; }
    void OnSeccessReceiveItem(const CMatchReward& cMatchReward);

    /// Whether the home side reached every threshold of the mission. Its win is not tested.
    bool IsMissionClear(const sDataArcadeMission& data) const;

    /// Ends the live view and goes back to where the match began. While a reply that the sending waits for
    /// is on its way, it waits for it first, so that a won match keeps its reward.
    void OnClickExit() override;
    void OnBackKey() override { OnClickExit(); }
    void OnCreate() override;
    void OnHide() override;

private:
    Routine OnSendResult(int popupType);
    Routine BeginAutoProcess();
    Routine ExitWhenSent();
    /// Until the sending stops, the rewards of a win are said to be on their way.
    Routine AwaitReward();

    /// Whether the sending routine still runs and may go on: not while it waits for a reply whose request
    /// was refused, failed on the server or given up.
    bool IsSending() const;
    void Leave();
    void HideLiveView() const;
    void SendMissionClear(int stageID) const;

    RoutineHandle m_sending;
    std::optional<eKZPMessage> m_awaited; ///< the reply that the sending waits for
};

} // namespace prxm2
