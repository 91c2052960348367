/*
 * Draws the collect event's pane from one event record and sends the club's exchange, claim and
 * ranking requests. SetEventData redraws everything: the countdown, the rank rewards, the preview
 * icons, the two point totals and the state of both buttons. The clicks only send requests; the
 * answers come back through OnReciveRank and OnSuccessEventItemExchange, which pass them to other
 * popups, or through a new record followed by another SetEventData.
 */
#include "lobby/events/KZPCtrlEventCollect.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "lobby/events/EventCountdown.h"
#include "lobby/events/KZPCtrlItemEventCollectReward.h"
#include "lobby/events/KZPCtrlPopupEventMyRank.h"
#include "lobby/events/RewardIcon.h"
#include "lobby/reveals/KZPCtrlPopupEventBox.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kRankRewardFlag = 2;

} // namespace

void KZPCtrlEventCollect::SetEventData(double lastUpdate) {
    if (!m_cCollectEvent)
        return;
    using enum eKZPMSGEvent;
    const CEvent& event = *m_cCollectEvent;
    // Takes the time since the reply off the seconds it carried: a reply at 100 with 60 seconds
    // left, drawn at 130, gives 100 - 130 + 60 = 30.
    m_fCool = static_cast<float>(lastUpdate - Time::Now() + event.Int(EventCool));
    if (GetObject().IsShown()) {
        // The old countdown is stopped first, or two would run on the same m_fCool after a redraw.
        // A hidden pane starts none.
        StopRoutines("OnCalcReamain");
        StartRoutine(OnCalcReamain(), "OnCalcReamain");
    }
    m_sprIcon->SetSprite("icon_item_GoldenBall");

    const auto& rewards = KZPDataManager::inst().m_mapEvent;
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    // Keys are tried from 0 up to the number of rows, in rank-list order, and a key that the table
    // lacks is skipped.
    for (int key = 0; key < static_cast<int>(rewards.size()); ++key) {
        if (const sDataEvent_Reward* reward = rewards.Find(key)) {
            auto& row = m_ctrlView->Adding<KZPCtrlItemEventCollectReward>(*m_pfItem, key);
            row.SetRewardList(*reward);
            row.GetObject().Show();
        }
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);

    for (size_t index = 0; index < kPreview.size(); ++index) {
        // The icons are named from 1 and the array counts from 0, so 5001 goes to "1". An icon
        // that is not found is passed over.
        if (Object* icon = m_ctrlViewReward->FindDescendant(std::to_string(index + 1)))
            ShowRewardIcon(*icon, kPreview[index], 0);
    }

    const int points = event.Int(EventUseCount);
    // A claim needs the event flag at 2, some ranking points, and a reward not yet taken.
    m_btnGetReward->SetEnabled(event.Int(EventFlag) == kRankRewardFlag && event.Int(EventRankCount) > 0 &&
                               event.Int(EventReward) == 0);
    // Whole boxes only: 37 points show x3, and 9 points show x0 with the exchange button disabled
    // below.
    m_lblCount->SetText(
        Format("{0} x{1}", KZPDataManager::GetString("label", "exchangeDo"), points / kExchangeCost));
    m_lblCurrentCount->SetText(Format("{0}", points));
    m_lblCurrentPoint->SetText(Format("{0}", event.Int(EventRankCount)));
    m_btnExchange->SetEnabled(points >= kExchangeCost);
}

void KZPCtrlEventCollect::OnClickExchange(int index) {
    if (!m_cCollectEvent)
        return;
    using enum eKZPMSGEvent;
    const CEvent& event = *m_cCollectEvent;
    WriteLog(LogLevel::Debug, Format("EventID:{0}, EventUseCount:{1}, EventRankCount:{2}", event.Int(EventID),
                                     event.Int(EventUseCount), event.Int(EventRankCount)));
    // The same limit as the button's, tested again on the record held now; with fewer points the
    // click is only logged.
    if (event.Int(EventUseCount) >= kExchangeCost)
        KZPWebServer::inst().RequestEventExchange(index);
}

void KZPCtrlEventCollect::OnClickGetReward() {
    KZPWebServer::inst().RequestEventRankReward();
    // Disabled at once so that a second click sends no second claim; the next SetEventData decides
    // its state afresh.
    m_btnGetReward->SetEnabled(false);
}

void KZPCtrlEventCollect::OnClickMyRank() {
    KZPWebServer::inst().RequestEventRankList();
}

void KZPCtrlEventCollect::OnReciveRank(const CEventRankerList& list) {
    if (auto* popup = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupEventMyRank>(eCtrl::PopupEventMyRank))
        popup->SetPopup(list);
}

void KZPCtrlEventCollect::OnSuccessEventItemExchange(const CReceiveItemList& list) {
    // An exchange that gave nothing opens no box.
    if (list.nCount() == 0)
        return;
    if (auto* box = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupEventBox>(eCtrl::PopupEventBox3D))
        box->SetPopup(list);
}

Routine KZPCtrlEventCollect::OnCalcReamain() {
    // CountDown gets the address of m_fCool, not a copy, so it works on the seconds that
    // SetEventData writes.
    return CountDown(&m_fCool, m_lblRemainTime);
}

ENGINE_COMPONENT(KZPCtrlEventCollect, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_ctrlView, m_pfItem, m_ctrlViewReward, m_lblRemainTime, m_lblCount,
                  m_lblCurrentCount, m_lblCurrentPoint, m_btnGetReward, m_btnExchange);
    ENGINE_HANDLERS(OnClickExchange, OnClickGetReward, OnClickMyRank);
}

} // namespace prxm2
