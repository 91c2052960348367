#pragma once

#include "tutorial/KZPCtrlTutorial.h"
#include "tutorial/KZPTutorialManager.h"

namespace prxm2 {

/// Holds one overlay for each step of the tutorial, named after the step, and shows them for the manager.
/// Their buttons and tap areas send their messages here.
class KZPCtrlPopupTutorial : public KZPCtrl, public TutorialOverlays {
public:
    Ref<Object> m_initCollider; ///< blocks the screen from the popup's exit until the next step shows
    Ref<Object> m_btnSkip;
    float m_fUpdateTime = 0; ///< since the last next that was taken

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
};

} // namespace prxm2
