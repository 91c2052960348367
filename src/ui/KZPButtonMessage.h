#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/widgets/Button.h"

namespace prxm2 {

/// Sends a named message with a number when its object is touched. It is for buttons that need a cool-down,
/// or a target or number set by code; the others say `click="Handler"` in their layout.
class KZPButtonMessage : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnDoubleClick };

    Ref<Object> target; ///< its own object when empty
    std::string functionName;
    int parameter = 0;
    Trigger trigger = Trigger::OnClick;
    float coolDown = 0;           ///< seconds for which the button is disabled after sending
    bool includeChildren = false; ///< also to every shown object under the target

    void Send() { StartRoutine(SendDelayed()); }

    void OnCreate() override;
    void OnStart() override { mStarted = true; }
    void OnShow() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override { SendOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }
    void OnClick() override { SendOn(Trigger::OnClick); }
    void OnDoubleClick() override { SendOn(Trigger::OnDoubleClick); }

private:
    void SendOn(Trigger event);
    void SetCoolingDown(bool cooling);
    Routine SendDelayed();
    Routine CoolDown();

    bool m_bCooldown = false;
    bool mStarted = false;
    bool mHighlighted = false;
    Ref<Button> m_btnButton;
};

} // namespace prxm2
