#pragma once

#include "core/KZPDataManager.h"
#include "engine/base/EnumName.h"
#include "tutorial/TutorialStages.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

/// The overlays through which the tutorial reaches the screen.
class TutorialOverlays {
public:
    virtual ~TutorialOverlays() = default;

    /// Shows or hides the overlay of one step; hiding one takes the whole popup away. True when it now waits
    /// for the user. Until then the stage asks again every frame.
    virtual bool SetEnable(const std::string& strName, bool bEnable) = 0;
};

/// Where the server is told that no tutorial is left. The club state implements it.
class TutorialAlarm {
public:
    virtual ~TutorialAlarm() = default;
    virtual void ClearTutorialAlarm() = 0;
};

enum class eTutorialState { eStateReady, eStateProgress, eStateComplete };

/// Plays the tutorial's stages one overlay at a time, and remembers which are cleared.
class KZPTutorialManager : public Singleton<KZPTutorialManager> {
public:
    /// While there are none, no stage starts, and so none holds anything back.
    TutorialOverlays* m_overlays = nullptr;
    TutorialAlarm* m_alarm = nullptr;

    /// Keeps the basic stage from starting, and every stage from holding anything back.
    bool NotWorking = false;

    /// 1 for each stage that is cleared. The data store keeps these in its file.
    std::array<int, Index(eTutorialStage::eNum)>& StageClear = KZPDataManager::inst().StageClear;

    /// Starts the basic stage if it is due, and says whether it did.
    bool StartTutorial();

    /// Plays a help stage, cleared or not, unless a stage is running. The basic stage cannot be replayed.
    Routine BeginTutorial(eTutorialStage eStage);

    /// Plays each stage when the user reaches its screen, until all are cleared.
    Routine BeginTutorial();

    /// Enters a stage at its first step, without showing anything.
    void Begin(eTutorialStage eStage);

    /// Whether this stage is still to be cleared while any stage runs.
    bool IsProgress(eTutorialStage eStage) const;
    static int GetCount(eTutorialStage eStage) { return TutorialStepCount(eStage); }

    /// The running stage shows the new step in its next frame.
    void AddStep();
    void SubStep();

    /// Both end the current stage as cleared. Only `Skip` goes on to the basic stage, if that is still due.
    void Skip();
    void BaseSkip();

    /// Clears every stage for good, on the server too.
    void MarkAllClear();

private:
    Routine BeginBasic();
    std::optional<eTutorialStage> DueStage() const;
    void EnableStep(int iStep, bool bEnable);
    void EndStage();
    bool IsCleared(eTutorialStage stage) const { return StageClear.at(Index(stage)) != 0; }

    eTutorialState m_tutorialState = eTutorialState::eStateReady;
    eTutorialStage m_tutorialStage = eTutorialStage::Basic;
    int m_tutorialStep = 0;
    bool m_bActive = false;                ///< the step's overlay is shown, and waits
    eKZPPanel eCurPanel = eKZPPanel::Home; ///< where the basic stage last showed a step
};

} // namespace prxm2
