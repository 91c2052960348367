/*
 * Turns input on its object into a step forward. Each handler compares its event with the chosen
 * trigger, and SendWhen passes it on only while the component is enabled.
 */
#include "tutorial/KZPCtrlTutorialAddStep.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "tutorial/KZPTutorialManager.h"

namespace prxm2 {

void KZPCtrlTutorialAddStep::OnStart() {
    mStarted = true;
    m_btnButton = GetObject().Get<Button>();
}

void KZPCtrlTutorialAddStep::OnShow() {
    // The pointer may have left while the object was hidden. Replaying the hover corrects
    // mHighlighted, and can send a due OnMouseOut. Nothing is replayed before OnStart.
    if (mStarted && mHighlighted)
        OnHover(Input::Hovered() == &GetObject());
}

void KZPCtrlTutorialAddStep::OnClick() {
    SendWhen(trigger == Trigger::OnClick);
}

void KZPCtrlTutorialAddStep::OnHover(bool isOver) {
    mHighlighted = isOver;
    SendWhen(isOver ? trigger == Trigger::OnMouseOver : trigger == Trigger::OnMouseOut);
}

void KZPCtrlTutorialAddStep::OnPress(bool isPressed) {
    SendWhen(isPressed ? trigger == Trigger::OnPress : trigger == Trigger::OnRelease);
}

void KZPCtrlTutorialAddStep::OnDoubleClick() {
    SendWhen(trigger == Trigger::OnDoubleClick);
}

void KZPCtrlTutorialAddStep::SendWhen(bool condition) const {
    // An overlay that is done disables this component without removing it, so events that still
    // arrive must be dropped here.
    if (condition && IsEnabled())
        Send();
}

void KZPCtrlTutorialAddStep::Send() {
    KZPTutorialManager::inst().AddStep();
}

ENGINE_COMPONENT(KZPCtrlTutorialAddStep, Component) {
    ENGINE_FIELDS(trigger, m_btnButton);
}

} // namespace prxm2
