/*
 * Runs the screen before kick-off as a chain of routines. OnUpdatePanel starts OnPrepareGame,
 * which plays the intro, prepares the live match, starts the countdown and then fills in both
 * sides. AutoStart counts down and ends in OnClickStart, the same path that the start button
 * takes, and StartLive switches to the live panel after a short delay. Routines are stopped by
 * name, so a refresh or a hide can break the chain during the preparation or the countdown.
 */
#include "match/start/KZPPanelLivePrevious.h"

#include <algorithm>
#include <cmath>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/ability/KZPAbilityGraph.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "growth/kit/KZPUniformManager.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPHUDDisplay.h"
#include "live/teams/KZPLiveTeam.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupMatchReady.h"
#include "match/start/KZPCtrlStatisticSlider.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kStarters = 11;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSettle = 3; ///< scale lost a second

KZPLiveManager& Live() {
    return KZPLiveManager::inst();
}

sLiveTeam& Side(int side) {
    return KZPLiveTeam::inst().GetTeamInfo(side == 0 ? eTeam::Home : eTeam::Away);
}

std::string Signed(int value) {
    return Format(value > 0 ? "+{0}" : "{0}", value);
}

/// The modes that play without the condition penalty.
bool IgnoresCondition(eKZPMatchType type) {
    return type == eKZPMatchType::Friendly || type == eKZPMatchType::Arcade || type == eKZPMatchType::AMatch;
}

/// Name tags, scoreboard and minimap belong to the live screen.
void HideLiveHud() {
    // The tags and the scoreboard may not exist at this point, so both are tested before use.
    if (Object* tags = KZPHUDRoot::mRoot().Get())
        tags->Hide();
    if (KZPLiveScoreboard* scoreboard = Live().mScoreboard.Get())
        scoreboard->SetVisible(false);
    Live().SetMinimapEnable(false);
}

} // namespace

void KZPPanelLivePrevious::OnUpdatePanel() {
    if (m_startLive.IsRunning())
        return;
    HideLiveHud();
    // A countdown left running would start the engine in the middle of the new preparation.
    StopRoutines("AutoStart");
    // Without this a refresh during the intro would leave two preparations running, each of which
    // would start a countdown.
    StopRoutines("OnPrepareGame");
    StartRoutine(OnPrepareGame(), "OnPrepareGame");
}

void KZPPanelLivePrevious::OnHide() {
    StopRoutines("OnPrepareGame");
    StopRoutines("AutoStart");
    m_ctrlReady->Hide();
}

void KZPPanelLivePrevious::ShowTimer(bool counting) {
    m_trmTimer->Show(counting);
    m_btnAutoStop->Show(counting);
}

Routine KZPPanelLivePrevious::OnPrepareGame() {
    ShowTimer(false);
    m_btnGameStart->Hide();
    m_contentRoot->Hide();
    // The three waits run strictly in turn. The intro ends by showing its marker, which stays up
    // while PrepareLive works, and the exit clip takes it away again.
    co_await m_ctrlReady->OnStartMatchReady();
    co_await Live().PrepareLive();
    co_await m_ctrlReady->OnEndMatchReady();
    KZPLiveCameraManager::inst().SetTweenCamera(eTweenCameraworks::Player);
    m_contentRoot->Show();
    if (m_scrollBar)
        m_scrollBar->SetOffset(0);
    // The countdown comes first, in the same frame: a side whose details cannot be shown still kicks off.
    StartRoutine(AutoStart(), "AutoStart");

    ShowSides();
    ShowComparison();
    SetUniformSelected();
    if (KZPLiveGround* ground = Live().GetGround())
        ground->SetEnable(true);
    // Doubles as the initial setup of the two views: m_curStatistic starts at 1, so the first call
    // hides view 1 and shows view 0.
    OnClickOtherStatistic();
    ShowSquads();
}

void KZPPanelLivePrevious::ShowSides() {
    for (int side = 0; side < 2; ++side) {
        const CClubInfo& club = *Side(side).cClubInfo;
        m_lblTeame[side]->SetText(club.Text(eKZPMSGClubInfo::Name));
        m_lblNation[side]->SetText(KZPGlobal::ParseClubNation(club.Text(eKZPMSGClubInfo::Nation)));
        m_ctrlEmblem[side]->SetEmblem(club, Index(eKZPMSGClubInfo::Emblem));
        m_sprTeamColor1[side]->color =
            Utils::HexToColor(club.Text(eKZPMSGClubInfo::EmblemParam1)).WithAlpha(0.9f);
        m_sprTeamColor2[side]->color = Utils::HexToColor(club.Text(eKZPMSGClubInfo::EmblemParam2));
    }
}

void KZPPanelLivePrevious::ShowComparison() {
    const bool counts = !IgnoresCondition(KZPLiveTeam::inst().m_eMatchType);
    std::array<int, 2> penalty{};
    for (int side = 0; side < 2; ++side) {
        // Where the condition does not count, the penalty stays 0, and the sums below come out
        // unchanged.
        if (counts)
            penalty[side] = KZPGlobal::CalcConditionPenalty(Side(side).cClubInfo->Int(eKZPMSGClubInfo::CP));
        m_lblCondition[side]->GetObject().Parent()->Show(counts);
        m_lblCondition[side]->SetText(Format(penalty[side] > 0 ? "+{0}%" : "{0}%", penalty[side]));
    }

    std::array<std::array<int, 5>, 2> graph{};
    std::array<int, 2> conditionSum{};
    for (size_t group = 0; group < m_ctrlStatistic.size(); ++group) {
        std::array<int, 2> sum{};
        std::array<int, 2> condition{};
        for (int side = 0; side < 2; ++side) {
            const sLiveTeam& team = Side(side);
            // The list may hold more than eleven players or fewer. Players past the eleventh add
            // nothing, and a short list is not read past its end.
            const int starters = std::min<int>(kStarters, static_cast<int>(team.listPlayer.size()));
            for (int player = 0; player < starters; ++player)
                sum[side] += team.iStatAvg[player][group];
            // In single precision, and cut towards zero, as the engine counts it.
            condition[side] =
                static_cast<int>(static_cast<float>(sum[side]) * static_cast<float>(penalty[side]) * 0.01f);
            // A sum of 455 with a penalty of -10 gives -45.5, which is cut to -45, so the graph
            // gets 410. The bar below receives 455 and -45 separately.
            graph[side][group] = sum[side] + condition[side];
            // Adds up amounts that are already cut: five groups of -45.5 total -225, not the -227
            // that cutting once at the end would give.
            conditionSum[side] += condition[side];
        }
        KZPCtrlStatisticSlider& bar = *m_ctrlStatistic[group];
        bar.SetStatistic(sum[0], sum[1], condition[0], condition[1]);
        for (const Ref<Label>& label : bar.m_lblCondition)
            label->GetObject().Show(counts);
    }
    for (int side = 0; side < 2; ++side) {
        m_lblAbilSum[side]->SetText(Format("{0}", KZPGlobal::GetSqaudAbility(Side(side).listPlayer)));
        m_lblCondSum[side]->SetText(Signed(conditionSum[side]));
    }
    m_ctrlCompareGraph->SetTeamAbility(graph[0], graph[1]);
}

void KZPPanelLivePrevious::ShowSquads() {
    for (int side = 0; side < 2; ++side) {
        const sLiveTeam& team = Side(side);
        const std::vector<Object*> cards = m_rootPlayerList[side]->Children();
        for (size_t index = 0; index < cards.size(); ++index) {
            // The cards are existing children of the list root, and their number need not match
            // the squad. Spare cards are hidden, and players beyond the last card are not shown.
            const bool used = index < team.listPlayer.size();
            cards[index]->Show(used);
            KZPCtrlCard* card = cards[index]->Get<KZPCtrlCard>();
            if (!used || !card)
                continue;
            const CPlayer& player = *team.listPlayer[index];
            card->SetRolePosition(
                KZPClubManager::GetPlayerRolePos(*team.cClubInfo, player.Int(eKZPMSGPlayer::ID)));
            card->SetPlayerData(player, false);
        }
    }
}

void KZPPanelLivePrevious::SetUniformSelected() {
    const KitSet h = KZPUniformManager::GetUniformID(*Side(0).cClubInfo);
    const KitSet a = KZPUniformManager::GetUniformID(*Side(1).cClubInfo);
    // The away side gives way when both would wear the same kit. With home kits 3 and 5 and away
    // kits 3 and 7, entry 0 is 7, because both first kits are 3, and entry 1 is also 7, because 5
    // and 7 differ.
    const std::array<int, 2> awayChoice{h[0] == a[0] ? a[1] : a[0], h[1] == a[1] ? a[0] : a[1]};
    // A value other than 1 counts as the first kit, which keeps the index within the two choices.
    const int k = curUniformPos == 1 ? 1 : 0;
    m_sprUniform[0]->SetSprite(Format("Uniform{0}", h[k]));
    // Entry 2 is the keeper's kit, which the choice of outfield kit does not affect.
    m_sprUniform[1]->SetSprite(Format("Uniform{0}", h[2]));
    m_sprUniform[2]->SetSprite(Format("Uniform{0}", awayChoice[k]));
    m_sprUniform[3]->SetSprite(Format("Uniform{0}", a[2]));
}

void KZPPanelLivePrevious::OnClickOtherStatistic() {
    m_rootStatistic[m_curStatistic]->Hide();
    m_curStatistic = 1 - m_curStatistic;
    m_rootStatistic[m_curStatistic]->Show();
}

Routine KZPPanelLivePrevious::AutoStart() {
    ShowTimer(true);
    m_btnGameStart->Hide();
    // Read once, so switching auto play during the countdown does not change its length.
    const int wait = static_cast<int>(KZPCtrlAuto::IsAutoEnable() ? kAutoCountdown : kCountdown);
    float passed = 0;
    // The first frame normally has a whole second count above 0 left, which differs from this
    // start value and so triggers the first pulse.
    int shown = 0;
    Transform& pulse = m_trmTimer->transform;
    while (passed < static_cast<float>(wait)) {
        passed += Time::Delta();
        const int whole = static_cast<int>(passed);
        // With a wait of 8, a passed time of 8.01 lands here: the timer gives way to the start
        // button for one frame, and then the loop ends.
        if (whole == wait) {
            ShowTimer(false);
            m_btnGameStart->Show();
        } else {
            // The number is the wait minus the whole seconds passed: with a wait of 8, it reads 6
            // after 2.4 seconds.
            m_lblTimer->SetText(Format(KZPDataManager::GetString("label", "autoStart"), wait - whole));
        }
        if (wait - whole == shown) {
            // From 1.5 the scale shrinks by 3 a second, so a pulse is over after about a sixth of
            // a second. The lower bound keeps a long frame from shrinking it below 1.
            pulse.scale = Vec3(std::max(1.f, pulse.scale.x - kPulseSettle * Time::Delta()));
        } else {
            shown = wait - whole;
            pulse.scale = Vec3(kPulseScale);
        }
        co_await NextFrame();
    }
    // Kept as the last step, because OnClickStart stops this routine by its name.
    OnClickStart();
}

void KZPPanelLivePrevious::OnClickAutoStop() {
    // With the routine gone, nothing starts the match until the user presses the start button.
    StopRoutines("AutoStart");
    ShowTimer(false);
    m_btnGameStart->Show();
}

void KZPPanelLivePrevious::OnClickStart() {
    // The countdown's last frame shows the start button too: one start only.
    StopRoutines("AutoStart");
    Live().SetEnableLive(true);
    ShowTimer(false);
    m_btnGameStart->Hide();
    // The handle is kept so that OnUpdatePanel can tell that the start is under way and leave it
    // alone.
    m_startLive = StartRoutine(StartLive(), "StartLive");
}

Routine KZPPanelLivePrevious::StartLive() {
    // Adds up frame times, so the switch comes on the first frame at or past kLiveDelay.
    for (float passed = 0; passed < kLiveDelay; passed += Time::Delta())
        co_await NextFrame();
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Live);
}

ENGINE_COMPONENT(KZPPanelLivePrevious, KZPPanel) {
    ENGINE_FIELDS(m_ctrlReady, m_contentRoot, m_trmTimer, m_lblTimer, m_btnGameStart, m_btnAutoStop,
                  m_ctrlEmblem, m_lblTeame, m_lblNation, m_sprTeamColor1, m_sprTeamColor2, m_lblCondition,
                  m_lblAbilSum, m_lblCondSum, m_rootPlayerList, m_ctrlStatistic, m_ctrlCompareGraph,
                  m_rootStatistic, m_sprUniform, curUniformPos, m_scrollBar);
    ENGINE_HANDLERS(OnClickStart, OnClickAutoStop, OnClickOtherStatistic);
}

} // namespace prxm2
