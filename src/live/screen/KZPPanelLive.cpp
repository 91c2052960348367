/*
 * Watches the state of the live match and turns it into overlays, scorer banners and a list of
 * goals. While the match is enabled, OnFrame either leaves a finished match or hands the state to
 * PlayEffectOf, which picks one overlay for PlayAnim and, on a goal, has CreditGoal fill the
 * banners and m_listScorer. oldPlayIndex names the overlay that is up, -1 for none, and ties
 * PlayAnim, stopAnim and BeginAnimCheck together. The button handlers change the camera, the game
 * speed or the squad, and giving up asks for confirmation before LiveExit.
 */
#include "live/screen/KZPPanelLive.h"

#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/hud/KZPHUDDisplay.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/match/KZPLiveState.h"
#include "live/teams/KZPLiveTeam.h"
#include "net/ServerCalls.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eLiveEffect = KZPPanelLive::eLiveEffect;

constexpr int kGiveupHandle = 0;
constexpr int kQuickViewUsedUp = 76;
constexpr int kFromLiveMatch = 1; ///< the squad editor's live substitution mode
constexpr int kQuickSpeed = 2;

/// The overlay of each play state that has one, in the order in which they are tried.
constexpr std::pair<ePlayState, eLiveEffect> kStateEffects[] = {
    {ePlayState::BeforeKickOff, eLiveEffect::FirstHalf}, {ePlayState::HalfTime, eLiveEffect::SecondHalf},
    {ePlayState::HalfTimeScene, eLiveEffect::HalfTime},  {ePlayState::PenaltyKick, eLiveEffect::PenaltyKick},
    {ePlayState::Offside, eLiveEffect::OffSide},
};

/// The stoppages that show the foul overlay, when a tackle or a collision caused them.
constexpr ePlayState kFoulStates[] = {ePlayState::Whistle, ePlayState::Injury, ePlayState::Card_Yellow,
                                      ePlayState::Card_Red};

KZPLiveState& State() {
    return KZPLiveState::inst();
}

KZPLiveManager& Live() {
    return KZPLiveManager::inst();
}

bool IsFoul(eNotiFoulKind kind) {
    return kind == eNotiFoulKind::TACKLE || kind == eNotiFoulKind::COLLISION;
}

bool IsTopView() {
    return KZPLiveCameraManager::m_curCameraType == eLiveCamMode::Top;
}

// Time left is the last update plus the cooldown, less now: updated at 100 with 30 to run, 10 is
// left at 120 and nothing at 130, where this turns false.
bool IsQuickViewLeft() {
    const KZPClubManager& club = KZPClubManager::inst();
    return club.m_fLastUpdateTimeClub + club.GetClubINT(eKZPMSGClubInfo::QuickViewCool) - Time::Now() > 0;
}

bool InBasicTutorial() {
    return KZPTutorialManager::inst().IsProgress(eTutorialStage::Basic);
}

} // namespace

void KZPPanelLive::OnShow() {
    KZPPanel::OnShow();
    m_ctrlGaolPlayer->Hide();
    m_ctrlAssistPlayer->Hide();
    m_btnBottomRoot->Show();
    // CountOf counts from this list, so clearing it starts all scorers from zero.
    m_listScorer.clear();
    if (KZPLiveMinimap* minimap = KZPLiveMinimap::OfLiveScene())
        minimap->InitMinimap();
    if (Object* tags = KZPHUDRoot::mRoot().Get())
        tags->Show();
    for (const Ref<Object>& effect : m_Effects)
        effect->Hide();
    ResetStatistics();
    oldPlayIndex = -1;
    // Called for its effect, not its answer: it sets the game speed and the button's check mark
    // from the saved option.
    CheckEnableQuickView();
    OnClickCamera(static_cast<int>(KZPLiveCameraManager::m_curCameraType));
}

void KZPPanelLive::ResetStatistics() {
    if (m_trmStatistics)
        m_trmStatistics->transform.position = Vec3(0);
    m_passedTime = 0;
    m_bNowPlaying = false;
    curStaticsIndex = 0;
    tempCount = 0;
}

void KZPPanelLive::OnFrame() {
    KZPPanel::OnFrame();
    if (!Live().m_bIsEnable) {
        ResetStatistics();
        return;
    }
    if (State().IsValidCurPlayMode(ePlayState::GameOver, true)) {
        LiveExit(false);
        return;
    }
    const KZPLiveMinimap* minimap = KZPLiveMinimap::OfLiveScene();
    // Brings the minimap back once the scorer's banner, for which CreditGoal hid it, has gone. The
    // top view goes without one.
    if (!IsTopView() && !m_ctrlGaolPlayer->IsShown() && minimap && !minimap->IsShown())
        Live().SetMinimapEnable(true);
    PlayEffectOf(State().m_State);
}

void KZPPanelLive::PlayEffectOf(const sGameState& state) {
    if (State().IsValidCurPlayMode(ePlayState::Goal, true)) {
        PlayAnim(eLiveEffect::Goal);
        // Once for each entry into the state: it may outlast the banner while the squad editor slows the
        // match, and a second goal may follow while the first one's banner is still up.
        if (State().IsValidCurPlayMode(ePlayState::Goal, false))
            CreditGoal(state);
        return;
    }
    // The first state that matches wins, and its overlay ends the search.
    for (const auto& [playState, effect] : kStateEffects) {
        if (State().IsValidCurPlayMode(playState, true)) {
            PlayAnim(effect);
            return;
        }
    }
    for (const ePlayState playState : kFoulStates) {
        if (State().IsValidCurPlayMode(playState, true)) {
            if (IsFoul(state.eFoulType))
                PlayAnim(eLiveEffect::Foul);
            // A matching stoppage ends the search even without an overlay, as for a card with some
            // other cause than a tackle or collision.
            return;
        }
    }
}

// Goals and assists are counted apart, and the team is compared along with the ID, so the same ID
// on the other side does not add to the count.
int KZPPanelLive::CountOf(const sScorer& player, bool isGoaler) const {
    return static_cast<int>(std::ranges::count_if(m_listScorer, [&](const KZPScorerSave& entry) {
        return entry.m_isGoaler == isGoaler && entry.m_player.m_iTeam == player.m_iTeam &&
               entry.m_player.m_iPlayerID == player.m_iPlayerID;
    }));
}

void KZPPanelLive::CreditGoal(const sGameState& state) {
    // An index that names no live player credits nobody.
    KZPLivePlayer* scorer = Live().GetLivePlayer(state.mainPlayerIndex);
    if (!scorer)
        return;
    const sScorer who = sScorer::Of(*scorer);
    // Counted by who scored, so that a squad change during play neither loses nor moves a goal.
    scorer->m_iGoals = CountOf(who, true) + 1;
    m_ctrlGaolPlayer->SetGoalPlayer(true, who, state.iMin, scorer->m_iGoals);
    Live().SetMinimapEnable(false);
    // Added after the count was taken, which is why CountOf's answer gets one more: with one
    // earlier goal in the list he is given 2, and the entry keeps that 2.
    m_listScorer.push_back({true, who, state.iMin, scorer->m_iGoals});

    KZPLivePlayer* assister = AssisterOf(*scorer, state);
    if (!assister) {
        // A goal may follow another while its banners are up: the earlier assist must not stay under it.
        m_ctrlAssistPlayer->Hide();
        return;
    }
    const sScorer helper = sScorer::Of(*assister);
    assister->m_iAssists = CountOf(helper, false) + 1;
    m_ctrlAssistPlayer->SetGoalPlayer(false, helper, state.iMin, assister->m_iAssists);
    m_listScorer.push_back({false, helper, state.iMin, assister->m_iAssists});
}

// Gives null when nobody is to be credited: the index is -1, it names the scorer himself, no live
// player has it, or that player is on the other side.
KZPLivePlayer* KZPPanelLive::AssisterOf(const KZPLivePlayer& scorer, const sGameState& state) const {
    // Away goals never credit an assist.
    if (scorer.m_iTeam != 0 || state.assistPlayerIndex == -1 ||
        state.assistPlayerIndex == state.mainPlayerIndex)
        return nullptr;
    KZPLivePlayer* assister = Live().GetLivePlayer(state.assistPlayerIndex);
    return assister && assister->m_iTeam == scorer.m_iTeam ? assister : nullptr;
}

// May be called on each frame of a lasting state: the overlay already up is left to run, and a
// different one replaces it.
void KZPPanelLive::PlayAnim(eLiveEffect effect) {
    const int index = static_cast<int>(effect);
    if (index == oldPlayIndex || !IsShown())
        return;
    // The old routine must stop first, or it would later reset oldPlayIndex to -1 while the new
    // overlay is up. stopAnim must also run before the index changes, since it hides the overlay
    // which that index names.
    StopRoutines("BeginAnimCheck");
    stopAnim();
    oldPlayIndex = index;
    StartRoutine(BeginAnimCheck(index), "BeginAnimCheck");
}

void KZPPanelLive::stopAnim() {
    if (oldPlayIndex >= 0 && oldPlayIndex < static_cast<int>(m_Effects.size()))
        m_Effects[oldPlayIndex]->Hide();
}

Routine KZPPanelLive::BeginAnimCheck(int effect) {
    const Ref<Object> overlay = m_Effects[effect];
    overlay->Show();
    for (float shown = 0; shown < kEffectTime; shown += Time::Delta())
        co_await NextFrame();
    overlay->Hide();
    // Frees the index so that the same overlay can play again; until then PlayAnim ignores
    // requests for it.
    oldPlayIndex = -1;
}

void KZPPanelLive::OnClickCamera(int index) {
    const auto mode = static_cast<eLiveCamMode>(index);
    Live().ChangeCamMode(mode);
    // The top view trades the minimap for the button that leads back to 3D; the other views do the
    // reverse.
    m_btnView3D->Show(mode == eLiveCamMode::Top);
    Live().SetMinimapEnable(mode != eLiveCamMode::Top);
}

// Applies the quick view option as well as checking it. The answer tells whether quick view is
// allowed, not whether it is on, so switching it off while allowed also returns true.
bool KZPPanelLive::CheckEnableQuickView() {
    bool& useQuickView = KZPDataManager::inst().m_curUseQuickview;
    const bool allowed = IsQuickViewLeft() || InBasicTutorial();
    if (!allowed)
        useQuickView = false;
    Live().m_fGameSpeed = useQuickView ? kQuickSpeed : 1;
    if (Object* checked = m_btnQuickView->FindChild("sprChecked"))
        checked->Show(useQuickView);
    return allowed;
}

void KZPPanelLive::OnClickQuickView() {
    bool& useQuickView = KZPDataManager::inst().m_curUseQuickview;
    // Flipped first, then checked: where quick view is not allowed, the check sets the option back
    // to off, and the message is shown instead of the option file being written.
    useQuickView = !useQuickView;
    if (CheckEnableQuickView())
        KZPDataManager::inst().WriteOptionFile();
    else
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage(kQuickViewUsedUp));
}

void KZPPanelLive::OnClickSquad() {
    // Stopping the earlier routine keeps two of them from slowing the match at once.
    StopRoutines("OnSetSquad");
    StartRoutine(OnSetSquad(), "OnSetSquad");
}

Routine KZPPanelLive::OnSetSquad() {
    const Ref<KZPCtrlPopupSquad> editor =
        KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad);
    editor->SetPopup(kFromLiveMatch);
    // Taken from the option and not from m_fGameSpeed, which an earlier run of this routine may
    // have left slowed.
    const float normalSpeed = KZPDataManager::inst().m_curUseQuickview ? kQuickSpeed : 1;
    m_btnBottomRoot->Hide();
    co_await EndOfFrame();
    while (editor && editor->IsShown()) {
        // The step is per frame, not per second: from speed 1 it takes about twenty frames to
        // reach the floor of 0.005. The floor keeps the speed above zero.
        Live().m_fGameSpeed = std::max(kSlowestSpeed, Live().m_fGameSpeed - kSlowDownStep);
        co_await NextFrame();
    }
    Live().m_fGameSpeed = normalSpeed;
    m_btnBottomRoot->Show();
}

void KZPPanelLive::OnClickGiveup() {
    if (InBasicTutorial()) {
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("impossible"));
        return;
    }
    KZPCtrlManager::inst().ActivePopup(kGiveupHandle, &GetObject(), ePopupType::Confirm,
                                       KZPDataManager::GetPopupMessage("giveup"));
}

void KZPPanelLive::OnPopupOK(int handle) {
    if (handle == kGiveupHandle)
        LiveExit(true);
}

// A match that ended by itself goes to the result popup, or straight out where none is registered.
// Giving up first sends the request, which names the away club, and only then leaves; it also
// turns auto play off, which a normal end does not.
void KZPPanelLive::LiveExit(bool bIsGiveup) {
    auto* result = KZPCtrlManager::inst().FindCtrl<LiveResult>(eCtrl::PopupLiveResult);
    if (!bIsGiveup) {
        if (result)
            result->SetPopupResult(0);
        else
            EndWithoutResult();
        return;
    }
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    KZPWebServer::inst().RequestMatchGiveup(
        teams.m_eMatchType, teams.GetTeamInfo(eTeam::Away).cClubInfo->Int(eKZPMSGClubInfo::ID));
    if (result)
        result->OnClickExit();
    else
        EndWithoutResult();
    if (links.setAutoEnable)
        links.setAutoEnable(false);
}

void KZPPanelLive::EndWithoutResult() {
    // Until the result has a popup of its own, the match simply ends and the user goes back to where the
    // match began, as the result's exit does.
    Live().EndLiveMode();
    // What follows the match goes with it, or it would stay over the menus' stadium.
    if (Object* tags = KZPHUDRoot::mRoot().Get())
        tags->Hide();
    Live().SetMinimapEnable(false);
    if (KZPLiveScoreboard* scoreboard = Live().mScoreboard.Get())
        scoreboard->SetVisible(false);
    // Where there is no back button to follow, the home panel is the way out.
    if (auto* back = KZPCtrlManager::inst().FindCtrl<KZPCtrlBackButton>(eCtrl::BackButton))
        back->OnClickBack();
    else
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
}

ENGINE_COMPONENT(KZPPanelLive, KZPPanel) {
    ENGINE_FIELDS(m_btnQuickView, m_btnView3D, m_btnBottomRoot, m_Effects, m_trmStatistics, m_ctrlGaolPlayer,
                  m_ctrlAssistPlayer);
    ENGINE_HANDLERS(OnClickCamera, OnClickQuickView, OnClickSquad, OnClickGiveup, OnPopupOK);
}

} // namespace prxm2
