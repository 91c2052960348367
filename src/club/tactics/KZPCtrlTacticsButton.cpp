/*
 * Turns clicks, slider drags and calls from code into one chosen step, counted from 1. They all go
 * through SetSelected, which checks the range, stores the step, redraws it through ShowStep and
 * then tells the parent. OnCreate and a change of language only redraw, and send nothing.
 */
#include "club/tactics/KZPCtrlTacticsButton.h"

#include <algorithm>
#include <cmath>

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

/// A slider's value times the last step is a whole number but for the error of floats.
constexpr float kStepTolerance = 1e-3f;

} // namespace

void KZPCtrlTacticsButton::OnCreate() {
    if (!m_slider)
        return;
    m_slider->steps = StepCount();
    // With 5 labels, a slider at 0.5 gives lround(0.5 * 4) + 1, step 3. A single label leaves no
    // scale to read.
    if (StepCount() > 1)
        m_iCurSelected =
            static_cast<int>(std::lround(m_slider->Value() * static_cast<float>(StepCount() - 1))) + 1;
    ShowStep();
}

float KZPCtrlTacticsButton::Value() const {
    if (StepCount() < 2 || m_iCurSelected < 1)
        return 0;
    return static_cast<float>(m_iCurSelected - 1) / static_cast<float>(StepCount() - 1);
}

void KZPCtrlTacticsButton::SetSelected(int index) {
    // The arrow clicks pass the current step minus or plus 1 unchecked, so this test is what stops
    // them at either end.
    if (index < 1 || index > StepCount())
        return;
    m_iCurSelected = index;
    // The receiver may read the slider, so it moves before the message goes.
    ShowStep();
    if (m_parent && !m_MethodName.empty())
        m_parent->SendMessage(m_MethodName, index, Receiver::Required);
}

void KZPCtrlTacticsButton::SetValue(float value) {
    // Without labels this is 0 and step 1 is asked for, which SetSelected turns down.
    const float last = static_cast<float>(std::max(StepCount() - 1, 0));
    SetSelected(static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * last)) + 1);
}

void KZPCtrlTacticsButton::OnChangeSlider() {
    if (!m_slider || StepCount() < 2)
        return;
    const float last = static_cast<float>(StepCount() - 1);
    // The cast cuts off the fraction: with 5 steps, a product of 2.9999 would give step 3, and the
    // tolerance makes it 4.
    SetSelected(static_cast<int>(m_slider->Value() * last + kStepTolerance) + 1);
}

void KZPCtrlTacticsButton::ShowStep() {
    if (m_iCurSelected < 1 || m_iCurSelected > StepCount())
        return;
    if (m_lblSelected) {
        const std::string name = KZPDataManager::GetString("label", m_strLabelParam[m_iCurSelected - 1]);
        m_lblSelected->SetText(Format("[FFFFFF]{0}[-]", name));
    }
    if (m_btnLeft)
        m_btnLeft->SetEnabled(m_iCurSelected != 1);
    if (m_btnRight)
        m_btnRight->SetEnabled(m_iCurSelected != StepCount());
    if (m_slider)
        m_slider->SetValueQuietly(Value());
}

ENGINE_COMPONENT(KZPCtrlTacticsButton, KZPCtrl) {
    ENGINE_FIELDS(m_strLabelParam, m_lblSelected, m_btnLeft, m_btnRight, m_slider, m_parent, m_MethodName);
    ENGINE_HANDLERS(SetSelected, OnClickLeft, OnClickRight, OnChangeSlider, OnLanguageChanged);
}

} // namespace prxm2
