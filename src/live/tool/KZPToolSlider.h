#pragma once

#include <string>
#include <utility>

#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {

/// The morph values, 0 to 100, that a slider at `slider` (0 to 1) stands for: its own morph's and, when it
/// is two-sided, the next one's. A two-sided slider gives its upper half to the first and its lower half to
/// the second, and is at rest in the middle; a reversed one runs the other way.
std::pair<float, float> SliderMorphs(float slider, bool bothSides, bool reverse);

/// Where a slider stands for those morph values: the way back of SliderMorphs.
float SliderPlace(float first, float second, bool bothSides, bool reverse);

/// One row of the look editor: a slider with its title, its value and, when it drives two morphs, the
/// indicator of which one is on. Each change is sent to its receiver as `m_methodName` with its morph id.
class KZPToolSlider : public Component {
public:
    Ref<Slider> m_slider;
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblSubTitle;
    Ref<Label> m_lblValue;
    Ref<Sprite> m_sprForward;           ///< two-sided only
    Ref<KZPButtonMessage> mSliderThumb; ///< tells the receiver of a press, with the morph id
    Ref<Object> m_trmRoot;
    std::string m_methodName;
    int m_index = -1;
    int m_rightIndex = -1;
    bool isBothSides = false;
    int iMax = 0;

    void InitSlider(Object* root, const std::string& methodName, int index, const std::string& title,
                    const std::string& subTitle, int max);
    void SetBothSidesSlider(int otherIndex);
    void SetValueSlider(float value);
    void SetValueBothSlider(float leftValue, float rightValue);
    /// Puts the slider there as the program does, which the receiver hears of like a user's move.
    void SetSlider(float value);
    /// Shows that value, telling no one.
    void ShowValue(float value);
    void OnChangeSlider();
    void OnReleaseSlider();

    float Value() const { return m_slider ? m_slider->Value() : 0; }
    /// Where it stood before the pointer took it: the press has moved it already when it is heard of.
    float ValueBeforePress() const { return m_valueAtRest; }

private:
    void ShowLabels();

    float m_valueAtRest = 0;
};

} // namespace prxm2
