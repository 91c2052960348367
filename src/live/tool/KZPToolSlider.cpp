/*
 * Converts between a slider's place, 0 to 1, and morph values, 0 to 100, and runs one slider row
 * on top of that. InitSlider binds the receiver and puts the row at 0; SetBothSidesSlider comes
 * after it, since InitSlider hides the indicator. Moves by the user and by SetSlider both go
 * through OnChangeSlider, which redraws the labels and messages the receiver, while ShowValue only
 * redraws.
 */
#include "live/tool/KZPToolSlider.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

namespace {

/// A place that the program set for a whole value, such as 0.6 for 60, is a float a hair below it; reading it
/// back must not lose a step.
constexpr float kReadSlack = 0.001f;

} // namespace

// Works in whole steps of a hundredth. Two-sided, 0.75 gives a = 75 and so {50, 0}, 0.25 gives {0,
// 50}, and 0.5 gives {0, 0}; reversed, 0.25 becomes 75 first and gives {50, 0}.
std::pair<float, float> SliderMorphs(float slider, bool bothSides, bool reverse) {
    int a = static_cast<int>(slider * 100 + kReadSlack);
    if (reverse)
        a = 100 - a;
    if (!bothSides)
        return {static_cast<float>(a), 0.f};
    return {a > 50 ? static_cast<float>((a - 50) * 2) : 0.f, a < 50 ? static_cast<float>((50 - a) * 2) : 0.f};
}

float SliderPlace(float first, float second, bool bothSides, bool reverse) {
    // On a two-sided slider the two hundreds cancel out, which mirrors the place about the middle:
    // {50, 0} stands at 0.75, or at 0.25 when reversed.
    if (reverse) {
        first = 100 - first;
        second = 100 - second;
    }
    return bothSides ? 0.5f + first * 0.005f - second * 0.005f : first * 0.01f;
}

void KZPToolSlider::InitSlider(Object* root, const std::string& methodName, int index,
                               const std::string& title, const std::string& subTitle, int max) {
    m_trmRoot = root;
    m_methodName = methodName;
    m_index = index;
    iMax = max;
    if (mSliderThumb) {
        mSliderThumb->target = root;
        mSliderThumb->parameter = index;
    }
    if (m_lblTitle)
        m_lblTitle->SetText(title);
    if (m_lblSubTitle)
        m_lblSubTitle->SetText(subTitle);
    if (m_sprForward)
        m_sprForward->GetObject().Hide();
    // Set quietly, so the receiver hears nothing while the row is still being set up.
    m_slider->SetValueQuietly(0);
    m_valueAtRest = 0;
    if (m_lblValue)
        m_lblValue->SetText(Format("{0:n0}", 0));
}

void KZPToolSlider::SetBothSidesSlider(int otherIndex) {
    isBothSides = true;
    m_rightIndex = otherIndex;
    if (m_sprForward)
        m_sprForward->GetObject().Show();
    SetSlider(0.5f);
}

void KZPToolSlider::SetValueSlider(float value) {
    SetSlider(value * 0.01f + (isBothSides ? 0.5f : 0));
}

void KZPToolSlider::SetValueBothSlider(float leftValue, float rightValue) {
    SetSlider(0.5f + leftValue * 0.005f - rightValue * 0.005f);
}

void KZPToolSlider::SetSlider(float value) {
    // Heard of once, even where the value stays: the labels and the receiver follow the new morph.
    m_slider->SetValueQuietly(value);
    m_valueAtRest = m_slider->Value();
    OnChangeSlider();
}

void KZPToolSlider::ShowValue(float value) {
    m_slider->SetValueQuietly(value);
    m_valueAtRest = m_slider->Value();
    ShowLabels();
}

void KZPToolSlider::OnChangeSlider() {
    // While the button is held the resting value stays as it was, so ValueBeforePress can still
    // give the place from before the drag.
    if (!Input::IsButtonHeld(PointerButton::Primary))
        m_valueAtRest = m_slider->Value();
    ShowLabels();
    if (m_trmRoot && !m_methodName.empty())
        m_trmRoot->SendMessage(m_methodName, m_index);
}

void KZPToolSlider::ShowLabels() {
    const float slider = m_slider->Value();
    // Two-sided, the number is signed around the middle: 0.75 shows 50 and 0.25 shows -50.
    const float shown = isBothSides ? (slider * 100 - 50) * 2 : slider * 100;
    if (m_lblValue)
        m_lblValue->SetText(Format("{0:n0}", shown));
    if (isBothSides && m_sprForward)
        m_sprForward->color = Color(slider, 0, 1 - slider, 1);
}

void KZPToolSlider::OnReleaseSlider() {
    // The drag is over, so its last place, which OnChangeSlider held back, becomes the resting
    // value.
    m_valueAtRest = m_slider->Value();
}

ENGINE_COMPONENT(KZPToolSlider, Component) {
    ENGINE_FIELDS(m_slider, m_lblTitle, m_lblSubTitle, m_lblValue, m_sprForward, mSliderThumb, m_trmRoot,
                  m_methodName);
    ENGINE_HANDLERS(OnChangeSlider, OnReleaseSlider);
}

} // namespace prxm2
