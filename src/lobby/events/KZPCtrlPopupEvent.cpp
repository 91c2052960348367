/*
 * Runs the event window. SetPopup clears the last opening's state and starts OnRequest, which
 * sends four requests in turn, each waiting for the flag that the previous reply's handler sets. A
 * handler stores the records in its pane, then sets the tab's visibility, badge and seconds in
 * arrays indexed by eTab. Once all replies are in, the first tab opens and OnCalcReamain starts
 * ticking the labels. A later reply redraws its pane only if that pane is on screen.
 */
#include "lobby/events/KZPCtrlPopupEvent.h"

#include <algorithm>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "lobby/events/KZPCtrlEventBingo.h"
#include "lobby/events/KZPCtrlEventCharge.h"
#include "lobby/events/KZPCtrlEventCollect.h"
#include "lobby/events/KZPCtrlEventDaily.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

using eTab = KZPCtrlPopupEvent::eTab;

int At(eTab tab) {
    return static_cast<int>(tab);
}

constexpr float kTick = 1;

} // namespace

// Both charge tabs share one class, and IsNewReward picks its steps by page type, so the types are
// set here, before any reply is handled.
void KZPCtrlPopupEvent::OnCreate() {
    m_ctrlDailyCharge->m_pageType = KZPCtrlEventCharge::kDaily;
    m_ctrlAccumCharge->m_pageType = KZPCtrlEventCharge::kAccumulated;
}

KZPCtrl& KZPCtrlPopupEvent::Pane(eTab tab) const {
    switch (tab) {
    case eTab::Bingo: return *m_ctrlBingo;
    case eTab::Collect: return *m_ctrlCollect;
    case eTab::DailyCharge: return *m_ctrlDailyCharge;
    case eTab::AccumCharge: return *m_ctrlAccumCharge;
    // Anything not listed above, eTab::Num included, falls back to the attendance board.
    default: return *m_ctrlDaily;
    }
}

void KZPCtrlPopupEvent::SetPopup() {
    OpenPopup(eBackground::Dimmed);
    for (int tab = 0; tab < kTabs; ++tab) {
        m_trmNoticeIcon[tab]->Hide();
        Pane(static_cast<eTab>(tab)).Hide();
        m_toggleMenu[tab]->GetObject().Hide();
        m_lblProgress[tab]->SetText("");
    }
    // Cleared before OnRequest starts; flags left from the last opening would let its waits pass
    // at once, and the window would open on old records.
    m_bReceiveData = {};
    m_fCool = {};
    m_bDailyRead = false;
    // Ends the previous opening's request chain and ticking, which would otherwise run beside the
    // new ones and count the seconds down twice as fast.
    StopAllRoutines();
    StartRoutine(OnRequest(), "OnRequest");
}

void KZPCtrlPopupEvent::OnClickExit() {
    ClosePopup();
}

Routine KZPCtrlPopupEvent::OnRequest() {
    KZPWebServer& server = KZPWebServer::inst();
    m_lastUpdateTime = Time::Now();
    server.RequestAttendanceList();
    // The chain stays here until OnReceiveDaily has run, and likewise at each later wait, so no
    // tab opens before all four replies are in.
    co_await Until([this] { return m_bReceiveData[At(eTab::Daily)]; });
    server.RequestBingoInfo();
    co_await Until([this] { return m_bReceiveData[At(eTab::Bingo)]; });
    server.RequestEventInfo();
    co_await Until([this] { return m_bReceiveData[At(eTab::Collect)]; });
    server.RequestChargeInfo();
    // One charge reply fills both charge tabs, so waiting for the first of them is enough.
    co_await Until([this] { return m_bReceiveData[At(eTab::DailyCharge)]; });

    m_ctrlListMenu->InvalidateLayout();
    m_toggleMenu[0]->SetValueQuietly(true);
    OnClickTab(0);
    StartRoutine(OnCalcReamain(), "OnCalcReamain");
    UpdateProgress();
}

void KZPCtrlPopupEvent::OnClickTab(int tab) {
    if (tab < 0 || tab >= kTabs)
        return;
    m_eCurrent = static_cast<eTab>(tab);
    // The pane is shown before it is filled, because KZPCtrlEventCollect starts its countdown only
    // when it is shown.
    for (int other = 0; other < kTabs; ++other)
        Pane(static_cast<eTab>(other)).GetObject().Show(other == tab);
    m_toggleMenu[tab]->SetValueQuietly(true);
    // Each pane gets its own tab's reply time, so that time spent on other tabs is taken off its
    // countdown. The attendance board is not called, as it draws itself.
    switch (m_eCurrent) {
    case eTab::Bingo: m_ctrlBingo->SetPlayerList(m_fReplyTime[tab]); break;
    case eTab::Collect: m_ctrlCollect->SetEventData(m_fReplyTime[tab]); break;
    case eTab::DailyCharge: m_ctrlDailyCharge->SetChargeData(m_fReplyTime[tab]); break;
    case eTab::AccumCharge: m_ctrlAccumCharge->SetChargeData(m_fReplyTime[tab]); break;
    default: break;
    }
}

// Handlers call this before they redraw a pane, since the redraw reads the reply time set here.
void KZPCtrlPopupEvent::Arrived(eTab tab) {
    m_bReceiveData[At(tab)] = true;
    m_fReplyTime[At(tab)] = Time::Now();
}

void KZPCtrlPopupEvent::SetBadge(eTab tab, bool on) {
    m_trmNoticeIcon[At(tab)]->Show(on);
}

// Reads the badges themselves, so a handler sets its badge first. OnReceiveDaily does not call
// this, and its badge counts from the next call.
void KZPCtrlPopupEvent::UpdateProgress() {
    mProgress =
        std::ranges::any_of(m_trmNoticeIcon, [](const Ref<Object>& badge) { return badge->IsActive(); });
}

void KZPCtrlPopupEvent::OnReceiveDaily(std::shared_ptr<const CAttendanceList> list) {
    // The flag clears itself when read, so one opening reads it once.
    if (!std::exchange(m_bDailyRead, true))
        m_ctrlDaily->m_bDailyReward = !KZPClubManager::inst().IsDailyReceived();
    m_ctrlDaily->SetList(std::move(list));
    Arrived(eTab::Daily);
    m_toggleMenu[At(eTab::Daily)]->GetObject().Show();
    SetBadge(eTab::Daily, m_ctrlDaily->m_bDailyReward);
    // The board has no countdown, and 0 seconds keep its label empty.
    m_fCool[At(eTab::Daily)] = 0;
    m_fProgress[At(eTab::Daily)] = true;
}

void KZPCtrlPopupEvent::OnReceiveBingo(std::shared_ptr<const CBingoInfo> bingo,
                                       std::shared_ptr<const CBingoPlayerList> players,
                                       std::shared_ptr<const CBingoLineList> lines) {
    // Bound before the pointer is moved away, after which bingo is null. The pane's copy keeps the
    // record alive for the reads below.
    const CBingoInfo& info = *bingo;
    m_ctrlBingo->m_cBingoInfo = std::move(bingo);
    m_ctrlBingo->m_cBingoPlayerList = std::move(players);
    m_ctrlBingo->m_cBingoLineList = std::move(lines);
    const int tab = At(eTab::Bingo);
    Arrived(eTab::Bingo);
    m_toggleMenu[tab]->GetObject().Show(info.Int(eKZPMSGBingoInfo::EventFlag) == 1);
    SetBadge(eTab::Bingo, m_ctrlBingo->IsNewReward());
    m_fCool[tab] = static_cast<float>(std::max(0, info.Int(eKZPMSGBingoInfo::EventCool)));
    m_fProgress[tab] = m_fCool[tab] > 0;
    // SetPopup hides the panes but leaves m_eCurrent as it was, so both tests are needed. A pane
    // that is not shown is drawn when its tab is opened.
    if (m_eCurrent == eTab::Bingo && m_ctrlBingo->GetObject().IsShown())
        m_ctrlBingo->SetPlayerList(m_fReplyTime[tab]);
    UpdateProgress();
}

void KZPCtrlPopupEvent::OnReceiveCollect(std::shared_ptr<const CEvent> collect) {
    using enum eKZPMSGEvent;
    const CEvent& event = *collect;
    m_ctrlCollect->m_cCollectEvent = std::move(collect);
    const int tab = At(eTab::Collect);
    Arrived(eTab::Collect);
    m_toggleMenu[tab]->GetObject().Show(event.Int(EventFlag) != 0);
    const float run = static_cast<float>(event.Int(EventCool));
    // This badge means that the event is running, not that a reward is waiting.
    SetBadge(eTab::Collect, run > 0);
    // While the event runs its own seconds count. Afterwards the exchange period's do: EventCool 0
    // with EventExchageCool 3600 counts down from 3600 under the "end" label, with the badge off.
    m_fCool[tab] = run > 0 ? run : static_cast<float>(std::max(0, event.Int(EventExchageCool)));
    m_fProgress[tab] = run > 0;
    if (m_eCurrent == eTab::Collect && m_ctrlCollect->GetObject().IsShown())
        m_ctrlCollect->SetEventData(m_fReplyTime[tab]);
    UpdateProgress();
}

void KZPCtrlPopupEvent::OnReceiveCharge(std::shared_ptr<const CChargeInfo> shared,
                                        std::shared_ptr<const CChargeList> steps) {
    const CChargeInfo& info = *shared;
    const bool running = info.Int(eKZPMSGChargeInfo::EventFlag) == 1;
    const float cool = static_cast<float>(std::max(0, info.Int(eKZPMSGChargeInfo::EventCool)));
    for (const eTab tab : {eTab::DailyCharge, eTab::AccumCharge}) {
        // The cast holds because Pane returns a KZPCtrlEventCharge for both tabs of this loop.
        auto& pane = static_cast<KZPCtrlEventCharge&>(Pane(tab));
        // Copied, not moved: both panes share the records, and a move would leave the second pane
        // with null.
        pane.m_cChargeInfo = shared;
        pane.m_cChargeList = steps;
        Arrived(tab);
        m_toggleMenu[At(tab)]->GetObject().Show(running);
        // Comes after the records are stored, since IsNewReward reads them from the pane.
        SetBadge(tab, pane.IsNewReward());
        m_fCool[At(tab)] = cool;
        m_fProgress[At(tab)] = cool > 0;
        if (m_eCurrent == tab && pane.GetObject().IsShown())
            pane.SetChargeData(m_fReplyTime[At(tab)]);
    }
    UpdateProgress();
}

// The labels count whole seconds; each tick takes one away, and a re-asked reply sets its tab's seconds
// afresh.
Routine KZPCtrlPopupEvent::OnCalcReamain() {
    // Has no end of its own; StopAllRoutines in SetPopup stops it at the next opening.
    while (true) {
        // Asked each tick, so that the labels follow a change of language.
        const std::string running = KZPDataManager::GetString("label", "progress");
        const std::string after = KZPDataManager::GetString("label", "end");
        for (int tab = 0; tab < kTabs; ++tab) {
            const bool left = m_fCool[tab] > 0;
            m_lblProgress[tab]->SetText(left ? Format("{0}: {1}", m_fProgress[tab] ? running : after,
                                                      KZPGlobal::TimeString(static_cast<int>(m_fCool[tab])))
                                             : std::string());
        }
        // Waiting before subtracting lets the first pass show the full seconds.
        co_await Seconds(kTick);
        // Stops at 0, where the label turns empty: 0.5 becomes 0, not -0.5.
        for (float& cool : m_fCool)
            cool = std::max(0.f, cool - kTick);
    }
}

ENGINE_COMPONENT(KZPCtrlPopupEvent, KZPCtrl) {
    ENGINE_FIELDS(m_toggleMenu, m_trmNoticeIcon, m_lblProgress, m_ctrlListMenu, m_ctrlDaily, m_ctrlBingo,
                  m_ctrlCollect, m_ctrlDailyCharge, m_ctrlAccumCharge);
    ENGINE_HANDLERS(OnClickTab);
}

} // namespace prxm2
