#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A step selector: the chosen step's name, a button to each side and a slider. Steps count from 1 to the
/// number of label keys, and the slider shows step k at (k - 1) / (N - 1). Whenever a step is chosen, by the
/// user or by code, it is sent to `m_parent` as the message `m_MethodName`. Every part but the keys is
/// optional.
class KZPCtrlTacticsButton : public KZPCtrl {
public:
    std::vector<std::string> m_strLabelParam; ///< "label" keys, one a step
    int m_iCurSelected = 0;                   ///< 0 until a step is known
    Ref<Label> m_lblSelected;
    Ref<Button> m_btnLeft;
    Ref<Button> m_btnRight;
    Ref<Slider> m_slider;
    Ref<Object> m_parent;
    std::string m_MethodName;

    int StepCount() const { return static_cast<int>(m_strLabelParam.size()); }

    /// Where the current step stands, from 0 to 1.
    float Value() const;

    /// Nothing outside 1 to StepCount().
    void SetSelected(int index);

    /// Chooses the step nearest to that place, and reports it even when it is the current one.
    void SetValue(float value);

    void OnClickLeft() { SetSelected(m_iCurSelected - 1); }
    void OnClickRight() { SetSelected(m_iCurSelected + 1); }
    void OnChangeSlider();
    void OnLanguageChanged() { ShowStep(); }

    void OnCreate() override;

private:
    void ShowStep();
};

} // namespace prxm2
