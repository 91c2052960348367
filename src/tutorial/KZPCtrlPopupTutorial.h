#pragma once

#include "tutorial/KZPCtrlTutorial.h"
#include "tutorial/KZPTutorialManager.h"

namespace prxm2 {

/// Holds one overlay for each step of the tutorial, named after the step, and shows them for the manager.
/// Their buttons and tap areas send their messages here.
class KZPCtrlPopupTutorial : public KZPCtrl, public TutorialOverlays {
public:
    Ref<Object> m_initCollider; ///< blocks the screen from the popup's exit until the next step shows
    Ref<Object> m_btnSkip;      ///< shown while no step is, as when the user is yet to reach a step's screen
    float m_fUpdateTime = 0;    ///< since the last next that was taken

    bool SetEnable(const std::string& strName, bool bEnable) override;

    void OnClickAddStep();
    void OnClickSkip();
    void OnClickBaseSkip();
    void OnClickExit() override;

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    KZPCtrlTutorial* FindOverlay(const std::string& name) const;
    /// The popup's own skip button, which is never shown over the match.
    void ShowOwnSkip(bool show);
};

} // namespace prxm2
