/*
 * Runs each stage as a routine that looks at the shared state once a frame. While m_bActive is
 * false it asks the overlays to show the current step, and once they agree it waits for AddStep to
 * move on. Past the last step, Skip records the stage as cleared and saves that. Basic has a
 * routine of its own, and the later stages are picked by DueStage.
 */
#include "tutorial/KZPTutorialManager.h"

#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

using enum eTutorialState;

/// The step of a stage that has ended, which lies past the last of any stage.
constexpr int kEnded = 100;

// Stages that wait for the user to come to their screen. Club is not among them, because DueStage
// offers it on any screen.
constexpr std::pair<eKZPPanel, eTutorialStage> kStageOfScreen[] = {
    {eKZPPanel::MatchArcade, eTutorialStage::MatchArcade},
    {eKZPPanel::MatchWorldRaking, eTutorialStage::MatchWorldRaking},
    {eKZPPanel::MatchAMatch, eTutorialStage::MatchAmatch},
    {eKZPPanel::MatchTournament, eTutorialStage::MatchTournament},
    {eKZPPanel::MatchNimbraLeague, eTutorialStage::MatchNimbraLeague},
    {eKZPPanel::MatchInfinity, eTutorialStage::Matchinfinity},
};

eKZPPanel CurrentScreen() {
    return KZPPanelManager::inst().m_eCurPanel;
}

} // namespace

bool KZPTutorialManager::StartTutorial() {
    if (!m_overlays || NotWorking || m_tutorialState != eStateReady || IsCleared(eTutorialStage::Basic))
        return false;
    // Started under a name so that BaseSkip can stop it.
    StartRoutine(BeginBasic(), "BeginBasic");
    return true;
}

Routine KZPTutorialManager::BeginBasic() {
    Begin(eTutorialStage::Basic);
    while (m_tutorialStep < GetCount(eTutorialStage::Basic)) {
        if (!m_bActive) {
            // Repeated each frame until it succeeds, since the overlays refuse a step while the
            // user is on another screen.
            EnableStep(m_tutorialStep, true);
            // Noted at each try, so once the step is up this holds the screen on which it
            // appeared, and leaving that screen can be told.
            eCurPanel = CurrentScreen();
        } else if (eCurPanel != CurrentScreen() && eCurPanel != eKZPPanel::Live) {
            AddStep(); // leaving its screen answers a step
            eCurPanel = CurrentScreen();
        }
        co_await NextFrame();
    }
    Skip();
}

Routine KZPTutorialManager::BeginTutorial(eTutorialStage eStage) {
    if (!m_overlays || eStage <= eTutorialStage::Basic || eStage >= eTutorialStage::eNum)
        co_return;
    // Taking over a running stage would leave it to start again from its first step.
    if (m_tutorialState == eStateProgress)
        co_return;
    Begin(eStage);
    while (m_tutorialStep < GetCount(eStage)) {
        if (!m_bActive)
            EnableStep(m_tutorialStep, true);
        co_await NextFrame();
    }
    Skip();
}

Routine KZPTutorialManager::BeginTutorial() {
    while (m_overlays) {
        // While Basic is running, the inner routine returns at once, and the stage is tried again
        // on the next frame.
        if (const auto stage = DueStage())
            co_await BeginTutorial(*stage);
        // The watch ends when no stage is left at 0.
        if (std::ranges::count(StageClear, 0) == 0) {
            MarkAllClear();
            co_return;
        }
        co_await NextFrame();
    }
}

// Club comes before the rest. After it, being on MatchArcade gives that stage until it is cleared,
// and a screen outside the table gives nothing.
std::optional<eTutorialStage> KZPTutorialManager::DueStage() const {
    if (!IsCleared(eTutorialStage::Club))
        return eTutorialStage::Club;
    for (const auto& [screen, stage] : kStageOfScreen) {
        if (screen == CurrentScreen() && !IsCleared(stage))
            return stage;
    }
    return std::nullopt;
}

void KZPTutorialManager::Begin(eTutorialStage eStage) {
    m_tutorialState = eStateProgress;
    m_tutorialStage = eStage;
    m_tutorialStep = 0;
}

bool KZPTutorialManager::IsProgress(eTutorialStage eStage) const {
    return m_overlays && !NotWorking && !IsCleared(eStage) && m_tutorialState == eStateProgress;
}

void KZPTutorialManager::EnableStep(int iStep, bool bEnable) {
    const std::string name = TutorialStepName(m_tutorialStage, iStep);
    // The overlays are called even for a hide, and the last term then makes the result false
    // whatever they return. That false is what lets the stage's loop show the next step.
    m_bActive = m_overlays && m_overlays->SetEnable(name, bEnable) && bEnable;
    KZPDataManager::inst().m_strDebugString = Format("{0} : {1}", name, m_bActive ? "true" : "false");
}

void KZPTutorialManager::AddStep() {
    // A late tap after the end must not count on from kEnded.
    if (m_tutorialStep == kEnded)
        return;
    // Hidden before the count moves, because the overlay's name is built from the step. The
    // running routine shows the next one.
    EnableStep(m_tutorialStep, false);
    ++m_tutorialStep;
    Utils::Log(Name(), "AddStep");
}

void KZPTutorialManager::SubStep() {
    if (m_tutorialStep == 0)
        return;
    EnableStep(m_tutorialStep, false);
    --m_tutorialStep;
}

// The step must be hidden while its number is still known. Setting kEnded then makes the stage's
// loop stop at its next look, because it exceeds the count of any stage.
void KZPTutorialManager::EndStage() {
    EnableStep(m_tutorialStep, false);
    m_tutorialStep = kEnded;
    m_tutorialState = eStateReady;
    StageClear.at(Index(m_tutorialStage)) = 1;
    KZPDataManager::inst().WritTutorialFile();
}

void KZPTutorialManager::Skip() {
    // EndStage comes first, as it sets the ready state without which StartTutorial refuses. Basic
    // then starts if it is not yet cleared.
    EndStage();
    StartTutorial();
}

// Unlike Skip, this stops the routines by name and does not start Basic.
void KZPTutorialManager::BaseSkip() {
    EndStage();
    StopRoutines("BeginBasic");
    StopRoutines("BeginTutorial");
}

void KZPTutorialManager::MarkAllClear() {
    // Only the first call gets past here, so the file is written and the alarm cleared once.
    if (std::exchange(m_tutorialState, eStateComplete) == eStateComplete)
        return;
    StageClear.fill(1);
    KZPDataManager::inst().WritTutorialFile();
    if (m_alarm)
        m_alarm->ClearTutorialAlarm();
}

ENGINE_COMPONENT(KZPTutorialManager, Component) {}

} // namespace prxm2
