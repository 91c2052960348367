#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Label.h"

namespace prxm2 {

/// Types a label's text, one character a frame, in reading order. Colour tags are never shown half typed.
class KZPLabelAnim : public Component {
public:
    float CharPerSecond = 1; ///< has no effect
    Ref<Label> TypingLabel;  ///< the one on its object when empty
    std::string Text;
    int currentLength = 0;
    bool isStartAnimation = true; ///< types whenever it is shown

    /// Is sent `FunctionName` that long after the last character. With no delay, nothing is sent.
    Ref<Object> EventTarget;
    std::string FunctionName;
    float EventDelayTime = 0;

    /// Types the text that the label has now.
    void Antimation();

    // Each types `Text`, and ends any typing that came before.
    Routine AnimateTextTayping();        ///< from the side at which the language's lines start
    Routine AnimateTextTaypingReverse(); ///< from the right

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { Interrupt(); }

private:
    Routine TypeFrom(Pivot edge);
    void Interrupt();

    int m_turn = 0;      ///< tells a routine that a newer one has taken over
    std::string m_typed; ///< what the label shows while typing goes on
    std::string m_whole; ///< and what it will show at the end
};

} // namespace prxm2
