#pragma once

#include "core/Prelude.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Button.h"

namespace prxm2 {

/// Moves the tutorial on when the user does one thing with the object that it sits on. A step's overlay puts
/// it on the control that the step points at, and it acts only while that overlay is shown.
class KZPCtrlTutorialAddStep : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnDoubleClick };

    Trigger trigger = Trigger::OnClick;
    bool mStarted = false;
    bool mHighlighted = false; ///< the pointer is over the object
    Ref<Button> m_btnButton;

    void OnStart() override;
    void OnShow() override;
    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDoubleClick() override;

private:
    void SendWhen(bool condition) const;
    static void Send();
};

} // namespace prxm2
