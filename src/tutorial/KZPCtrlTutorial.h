#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tutorial/KZPCtrlTutorialAddStep.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

enum class eCtrlTutorialType {
    Basic,    ///< only on its screen, over a dimmed screen
    Sub,      ///< on any screen
    Interact, ///< only on its screen
    Timeout,  ///< only on its screen, and moves on by itself
};

/// One step of the tutorial: its text, its buttons, and a frame round the control that it points at, which
/// alone takes touches while the rest of the screen is blocked.
class KZPCtrlTutorial : public KZPCtrl {
public:
    eKZPPanel m_eActivePanel = eKZPPanel::Home;
    eCtrlTutorialType m_eType = eCtrlTutorialType::Basic;
    Ref<Label> m_lblText;
    Ref<Button> m_btnNext;
    Ref<Button> m_btnSkip;
    Ref<Object> m_objClickNext; ///< taps anywhere but the hole continue; its four children lie round it
    Ref<Object> m_rootCollider; ///< its four children block what lies round the hole
    float m_fTimeOut = 5;
    double m_fStartTime = 0;

    /// The control pointed at, by its path of names (see engine/scene/Paths.h). Empty points at nothing.
    std::string m_strTarget;
    /// What doing with it moves the tutorial on; empty where the game moves on by itself.
    std::string m_strTrigger;
    bool m_bPassTouches = true; ///< false when the step only shows it, and it must not be used
    Ref<Object> m_sprHighlight; ///< the frame round it
    Ref<Object> m_trmBubble;    ///< the text and the buttons, placed beside it

    void SetEnable(bool bEnable);
    double GetEndTime() const { return m_fStartTime + m_fTimeOut; }

    /// The text is typed out: the buttons and the tap area may be used.
    void OnLabelAnimEnd();

    void OnCreate() override;
    void OnLateFrame() override { Follow(); }
    void OnHide() override { Arm(false); }

private:
    void Prepare();
    void Follow();
    void Arm(bool armed);
    std::optional<Rect> TargetRect() const;

    Ref<KZPCtrlTutorialAddStep> m_armed;
};

} // namespace prxm2
