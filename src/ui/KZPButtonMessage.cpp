/*
 * Turns input on its object into a named message to a target, with an optional pause afterwards.
 * The input hooks hand their trigger to SendOn, which lets only the configured one through to
 * Send. That starts SendDelayed, which sends and then waits for CoolDown.
 */
#include "ui/KZPButtonMessage.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "ui/Touches.h"

namespace prxm2 {

void KZPButtonMessage::OnCreate() {
    m_btnButton = GetObject().Get<Button>();
    AcceptTouches(GetObject());
}

void KZPButtonMessage::OnShow() {
    // Hiding stopped the routine that would have enabled the button again.
    if (m_bCooldown)
        SetCoolingDown(false);
    // Once OnStart has run, a hover remembered from before hiding is checked against the pointer
    // again, which can itself send the message.
    if (mStarted && mHighlighted)
        OnHover(Input::Hovered() == &GetObject());
}

void KZPButtonMessage::OnHover(bool over) {
    mHighlighted = over;
    SendOn(over ? Trigger::OnMouseOver : Trigger::OnMouseOut);
}

void KZPButtonMessage::SendOn(Trigger event) {
    if (event == trigger)
        Send();
}

void KZPButtonMessage::SetCoolingDown(bool cooling) {
    m_bCooldown = cooling;
    if (m_btnButton)
        m_btnButton->SetEnabled(!cooling);
}

Routine KZPButtonMessage::SendDelayed() {
    // A Send from code during the cool-down is dropped, not queued.
    if (m_bCooldown || functionName.empty())
        co_return;
    if (!target)
        target = GetObject();
    if (includeChildren)
        target->BroadcastMessage(functionName, parameter);
    else
        target->SendMessage(functionName, parameter);
    // The receiver may have destroyed or hidden this very object, so both are checked before
    // another routine starts on it.
    if (Exists() && IsShown() && coolDown != 0)
        co_await StartRoutine(CoolDown());
}

Routine KZPButtonMessage::CoolDown() {
    SetCoolingDown(true);
    co_await Seconds(coolDown);
    SetCoolingDown(false);
}

ENGINE_COMPONENT(KZPButtonMessage, Component) {
    ENGINE_FIELDS(target, functionName, parameter, trigger, coolDown, includeChildren);
}

} // namespace prxm2
