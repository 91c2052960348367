/*
 * Shows the result of a match and carries it to the server. SetPopupResult fills the tabs and
 * starts OnSendResult, which stores the result, sends it and waits on flags that the reply
 * handlers set; a win goes on to request the reward. IsSending tells the other routines whether
 * that work can still go on: AwaitReward uses it to correct the reward tab, and OnClickExit to put
 * off leaving. Both flags must be cleared before sending starts, or the waits would end at once on
 * an earlier match's replies.
 */
#include "match/result/KZPCtrlPopupLiveResult.h"

#include "core/KZPDataManager.h"
#include "core/audio/KZPAudioManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPHUDDisplay.h"
#include "live/match/KZPLiveState.h"
#include "live/teams/KZPLiveTeam.h"
#include "match/result/CurrentMatchFile.h"
#include "match/result/KZPCtrlRating.h"
#include "match/result/KZPCtrlReward.h"
#include "match/result/KZPCtrlScorer.h"
#include "match/result/KZPCtrlStatistic.h"
#include "match/start/KZPCtrlAuto.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanel.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eTab = KZPCtrlPopupLiveResult::eTab;

constexpr int kAfterLiveMatch = 0;
constexpr size_t kHome = sGameState::kHome;
constexpr size_t kAway = sGameState::kAway;
constexpr int kMissionsSent = 5;

KZPLiveManager& Live() {
    return KZPLiveManager::inst();
}

const sGameState& MatchState() {
    return KZPLiveState::inst().m_State;
}

/// A draw is no win.
bool IsWin(const sGameState& state) {
    return state.iScore[kHome] > state.iScore[kAway];
}

int OpponentID() {
    return KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo->Int(eKZPMSGClubInfo::ID);
}

/// The goals and assists of every home player who took part, substitutes who went off among them.
sMatchRecords HomeRecords() {
    sMatchRecords records;
    // The three lists grow together, so an index means the same player in each and the length of
    // one serves as the count for all.
    for (const auto& [playerID, figures] : Live().PlayedFigures(0)) {
        records.listRecordPlayerID.push_back(playerID);
        records.listRecordGoal.push_back(figures.m_iGoals);
        records.listRecordAssist.push_back(figures.m_iAssists);
    }
    records.nRecordCount = static_cast<int>(records.listRecordPlayerID.size());
    return records;
}

/// The live screen's list of goals, when this run has one to show.
std::span<const KZPScorerSave> Scorers(int popupType) {
    // The result is a view of the live screen's own list, not a copy. It is empty for a stored
    // result or when there is no live panel.
    const auto* live = KZPPanelManager::inst().GetPanel<KZPPanelLive>(eKZPPanel::Live);
    if (popupType != kAfterLiveMatch || !live)
        return {};
    return live->m_listScorer;
}

} // namespace

void KZPCtrlPopupLiveResult::SetPopupResult(int popupType) {
    OpenPopup();
    HideLiveView();
    if (auto* chat = KZPCtrlManager::inst().FindCtrl(eCtrl::PopupChatting); chat && chat->IsShown())
        chat->OnClickExit();
    bSuccessMatchResult = false;
    bSuccessMatchReward = false;
    const sGameState state = MatchState();
    const bool won = IsWin(state);
    m_ctrlReward->InitReward();
    m_ctrlReward->SetRewardDue(won);

    m_ctrlScoreBoard->SetScoreboard(state);
    m_ctrlStatistic->SetStatistic(state);
    // A stored result keeps no scorers or ratings, and the live ones of this run are another match's.
    m_ctrlScorer->SetScorer(Scorers(popupType));
    m_ctrlRating->SetRating(popupType == kAfterLiveMatch);

    for (const Ref<Object>& content : m_ctrlContents)
        content->Hide();
    const eTab first = won ? eTab::Reward : eTab::Statics;
    // Toggles count from 1 and tabs from 0: a win opens tab 0 with toggle 1, a draw or defeat tab
    // 1 with toggle 2.
    KZPPanel::SetToggle(kTabGroup, static_cast<int>(first) + 1);
    OnClickTab(static_cast<int>(first));
    KZPAudioManager::inst().UpdateBGM(won ? eKZPBGM::VICTORY : eKZPBGM::DEFEAT);

    // Routines left from an earlier showing would otherwise close this one or change its reward
    // text.
    StopRoutines("BeginAutoProcess");
    StopRoutines("ExitWhenSent");
    StopRoutines("AwaitReward");
    if (KZPCtrlAuto::IsAutoEnable())
        StartRoutine(BeginAutoProcess(), "BeginAutoProcess");
    m_sending.Stop();
    // Cleared before the new routine starts, because that routine sets it again as soon as it has
    // sent a request.
    m_awaited.reset();
    m_sending = StartRoutine(OnSendResult(popupType), "OnSendResult");
    // Must follow the assignment of m_sending: with no running routine there, IsSending is false
    // and the reward would at once be shown as not due.
    if (won)
        StartRoutine(AwaitReward(), "AwaitReward");
}

// Runs when the popup opens and again when it leaves. The tags, the scoreboard and the live panel
// are each tested, since a stored result can be shown without them.
void KZPCtrlPopupLiveResult::HideLiveView() const {
    if (Object* tags = KZPHUDRoot::mRoot().Get())
        tags->Hide();
    Live().SetMinimapEnable(false);
    if (KZPLiveScoreboard* scoreboard = Live().mScoreboard.Get())
        scoreboard->SetVisible(false);
    // Else the live screen would see the final whistle again in every frame.
    if (auto* live = KZPPanelManager::inst().GetPanel<KZPPanelLive>(eKZPPanel::Live))
        live->GetObject().Hide();
}

void KZPCtrlPopupLiveResult::OnClickTab(int index) {
    for (int tab = 0; tab < static_cast<int>(m_ctrlContents.size()); ++tab)
        m_ctrlContents[tab]->Show(tab == index);
    m_eCurrent = static_cast<eTab>(index);
}

void KZPCtrlPopupLiveResult::OnSeccessReceiveItem(const CMatchReward& cMatchReward) {
    bSuccessMatchReward = true;
    m_ctrlReward->SetReward(cMatchReward);
}

bool KZPCtrlPopupLiveResult::IsMissionClear(const sDataArcadeMission& data) const {
    const sGameState& state = MatchState();
    // Possession may fall one point short: a threshold of 55 is met by 54 but not by 53. The other
    // three figures must reach theirs in full.
    return state.iScore[kHome] >= data.iScore && state.iPossetion[kHome] + 1 >= data.iPossetion &&
           state.iShootCount[kHome] >= data.iShooting && state.iPassRate[kHome] >= data.iPassSuccessRate;
}

void KZPCtrlPopupLiveResult::SendMissionClear(int stageID) const {
    const auto& missions = KZPDataManager::inst().m_mapArcadeMission;
    std::array<int, kMissionsSent> flags{};
    for (int mission = 0; mission < kMissionsSent; ++mission) {
        const sDataArcadeMission* row = missions.Find(mission);
        // A mission with no row in the table is sent as 0, not cleared.
        flags[mission] = row && IsMissionClear(*row) ? 1 : 0;
    }
    KZPWebServer::inst().RequestArcadeMissionClear(stageID, flags);
}

Routine KZPCtrlPopupLiveResult::OnSendResult(int popupType) {
    // A reference to the shared records: a live match overwrites them, while a stored result uses
    // what LoadCurrentMatchFile put there.
    sMatchRecords& records = sMatchRecords::inst();
    if (popupType == kAfterLiveMatch)
        records = HomeRecords();
    // A copy that lasts across the waits, so the win is judged by the same score that was sent,
    // whatever happens to the live state meanwhile.
    const sGameState state = MatchState();
    const eKZPMatchType type = KZPLiveTeam::inst().m_eMatchType;
    const int opponent = OpponentID();
    // Written before the request goes out, so that a run that ends before the answer leaves the
    // result for the next start. The file is emptied only after the last reply that the match
    // needs.
    WriteCurrentMatchFile(records, state);

    KZPWebServer& server = KZPWebServer::inst();
    server.RequestMatchResult(type, opponent, state.iScore[kHome], state.iScore[kAway], records.nRecordCount,
                              records.listRecordPlayerID, records.listRecordGoal, records.listRecordAssist);
    m_awaited = eKZPMessage::MatchResult;
    // If no success comes, the flag stays false and the routine stays here with the file kept;
    // IsSending is what lets the exit go ahead.
    co_await Until([this] { return bSuccessMatchResult; });
    if (!IsWin(state)) {
        m_awaited.reset();
        DeleteCurrentMatchFile();
        co_return;
    }

    server.RequestMatchReward(type, opponent);
    m_awaited = eKZPMessage::MatchReward;
    co_await Until([this] { return bSuccessMatchReward; });
    m_awaited.reset();
    // For an arcade match the opponent's id serves as the stage id.
    if (type == eKZPMatchType::Arcade)
        SendMissionClear(opponent);
    // The reward went into the club and its inventory, which its reply does not carry.
    server.RequestMyClubData();
    server.RequestInventoryItemList(0);
    DeleteCurrentMatchFile();
}

bool KZPCtrlPopupLiveResult::IsSending() const {
    if (!m_sending.IsRunning())
        return false;
    if (!m_awaited)
        return true;
    // An answered request still counts as sending, because the routine has yet to wake and take
    // its next step. After a win's MatchResult reply, leaving in that gap would skip the reward
    // request.
    const bool answered = *m_awaited == eKZPMessage::MatchResult ? bSuccessMatchResult : bSuccessMatchReward;
    return answered || KZPWebServer::inst().IsPending(*m_awaited);
}

Routine KZPCtrlPopupLiveResult::AwaitReward() {
    co_await Until([this] { return !IsSending(); });
    // A refused or failed request leaves the win without a reward.
    if (!bSuccessMatchReward)
        m_ctrlReward->SetRewardDue(false);
}

Routine KZPCtrlPopupLiveResult::BeginAutoProcess() {
    float passed = 0;
    // Waits 5 and then 3 seconds, 8 in all, and looks at the auto setting in every frame, so
    // switching it off cancels the exit.
    for (const float wait : {kAutoWait, kAutoExit}) {
        for (passed = 0; passed < wait; passed += Time::Delta()) {
            co_await NextFrame();
            if (!KZPCtrlAuto::IsAutoEnable())
                co_return;
        }
    }
    OnClickExit();
}

void KZPCtrlPopupLiveResult::OnClickExit() {
    if (IsShown() && IsSending()) {
        // Replaces an exit that is already waiting, so repeated presses lead to one Leave.
        StopRoutines("ExitWhenSent");
        StartRoutine(ExitWhenSent(), "ExitWhenSent");
        return;
    }
    Leave();
}

Routine KZPCtrlPopupLiveResult::ExitWhenSent() {
    co_await Until([this] { return !IsSending(); });
    Leave();
}

void KZPCtrlPopupLiveResult::Leave() {
    if (KZPLiveGround* ground = Live().GetGround())
        ground->SetEnable(false);
    HideLiveView();
    // When Home is already the current panel, there is nothing to go back from. Elsewhere the back
    // button chooses the way, and Home is the fallback without one.
    if (KZPPanelManager::inst().GetCurPanel() != eKZPPanel::Home) {
        if (auto* back = KZPCtrlManager::inst().FindCtrl<KZPCtrlBackButton>(eCtrl::BackButton))
            back->OnClickBack();
        else
            KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    }
    Live().EndLiveMode();
    ClosePopup();
}

void KZPCtrlPopupLiveResult::OnCreate() {
    // The order must follow eTab, since OnClickTab uses one index for both the content and the
    // current tab.
    m_ctrlContents = {&m_ctrlReward->GetObject(), &m_ctrlStatistic->GetObject(), &m_ctrlScorer->GetObject(),
                      &m_ctrlRating->GetObject()};
}

void KZPCtrlPopupLiveResult::OnHide() {
    // Drops the handle and the awaited reply, so nothing of this sending carries over into the
    // next showing.
    m_sending = {};
    m_awaited.reset();
}

ENGINE_COMPONENT(KZPCtrlPopupLiveResult, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlScoreBoard, m_ctrlReward, m_ctrlStatistic, m_ctrlScorer, m_ctrlRating);
    ENGINE_HANDLERS(OnClickTab, OnClickExit);
}

} // namespace prxm2
